/*
 * Checks how settings are kept in a file of the writable folder: what survives a reopening, which
 * files are accepted and where a user folder keeps its own. The tests create settings objects one
 * after another over the same folder, so each reads what was left on disk before it. The last test
 * is about movement along a route.
 */
#include "core/device/AppHelper.h"
#include "core/device/FileSystemUtils.h"
#include "core/device/NodeHelpers.h"
#include "core/device/UserData.h"
#include "core/runtime/AppArguments.h"
#include "support/base/Kept.h"
#include "support/engine/EngineTest.h"

#include <filesystem>

namespace {

using Device = support::EngineTest;

constexpr const char* kFile = "ostravane/sd.xml";

TEST_F(Device, SettingsOutlastTheSessionWhateverTheyHoldAndOnlyTheirOwnerReadsThem) {
    const std::string awkward = "a\"b&amp;<c>";
    mlUserData().write("auth_key", awkward);
    // The first object was a temporary and is gone, so the value can only come from what it
    // stored; this is the second session.
    const mlUserData second;
    EXPECT_EQ(second.get("auth_key"), awkward);
    EXPECT_EQ(second.getSessionNumber(), 2);
    EXPECT_THAT(folder.read(kFile), testing::StartsWith("<root><device id="));

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.path() + kFile).permissions(), perms::owner_read | perms::owner_write);
    // A single entry in the folder shows that saving leaves no helper file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "ostravane"), {}), 1);
}

TEST_F(Device, OnlyAWholeFileOfThisDeviceOrOfNoneIsUsed) {
    // The cut-off text holds a complete value for "a", yet nothing of it may be used.
    const std::pair<const char*, int> cases[] = {{"<root><a value='1'/></root>", 1},
                                                 {"<root><device id='other'/><a value='1'/></root>", 0},
                                                 {"<root><a value='1'/><b", 0}};
    for (const auto& [text, value] : cases) {
        folder.write(kFile, text);
        EXPECT_EQ(mlUserData().get<int>("a"), value) << text;
    }
}

TEST_F(Device, AUserFolderHasAnAccountOfItsOwn) {
    AppHelper::setUserId(42);
    const support::Kept commandLine(AppArguments::inst);
    AppArguments::inst.parse(3, std::array{"", "-user_folder", "guest"}.data());
    EXPECT_EQ(FileSystemUtils::getWritablePath(), folder.path() + "ostravane/guest/");
    UserData::shared().open();
    AppHelper::forgetCachedAccount();
    EXPECT_EQ(AppHelper::getUserId(), 0);
}

TEST_F(Device, ARouteIsWalkedAtOneSpeed) {
    engine::Node& node = add<engine::Node>();
    // The route is 100 + 200 long. At speed 100, two seconds cover 200: the whole first leg and
    // 100 of the second, hence (100, 100).
    const engine::Vec2 route[] = {{0, 0}, {100, 0}, {100, 200}};
    node.runAction(createRouteAction(route, 100));
    pass(2);
    EXPECT_THAT(node.getPosition(), support::IsNear(engine::Vec2(100, 100), 0.01f));
}

} // namespace

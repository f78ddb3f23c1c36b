/*
 * Sets up the global state that layouts are built in, and takes it down after each test. The
 * constructor sets the search paths, the screen size and a sink that turns reported mistakes into
 * test failures. The destructor removes the sink, shuts the director down and clears macros,
 * animations and skeletons, which would otherwise carry over into the next test.
 */
#include "support/toolkit/ToolkitTest.h"

#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "core/runtime/Conversions.h"
#include "engine/files/Files.h"
#include "toolkit/layout/FrameLists.h"
#include "toolkit/resources/SpineCache.h"

namespace support {

ToolkitTest::ToolkitTest() {
    std::vector<std::string> paths;
    // Gives quarvel/atlases, quarvel/textures, quarvel/plists and quarvel/, then the same four for
    // core.
    for (const std::string project : {"quarvel/", "core/"}) {
        for (const char* kind : {"atlases", "textures", "plists", ""})
            paths.push_back(project + kind);
    }
    paths.emplace_back();
    director().files().setSearchPaths(paths);

    setScreenSizeProvider([] { return director().getDesignSize(); });
    if (mlUserData::getInstance())
        UserData::shared().open();
    AppHelper::forgetCachedAccount();

    layoutDiagnostics::setSink([this](const std::string& mistake) {
        mistakes.push_back(mistake);
        EXPECT_TRUE(_tolerant) << mistake;
    });
}

ToolkitTest::~ToolkitTest() {
    // The sink holds `this`, so it has to go before the object does.
    layoutDiagnostics::setSink({});
    director().shutDown();
    xmlLoader::macros::clear();
    xmlLoader::forgetAnimations();
    SpineCache::shared().cleanup();
}

IntrusivePtr<engine::Node> ToolkitTest::build(const std::string& layout) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(layout.c_str())) << layout;
    return xmlLoader::load_node(document.document_element());
}

} // namespace support

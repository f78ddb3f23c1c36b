#include "core/runtime/AppArguments.h"
#include "support/launch/GameTest.h"

namespace {

TEST(ApplicationMode, ComesFromTheExactWord) {
    const std::pair<const char*, AppMode> cases[] = {{"editor", AppMode::editor},
                                                     {"autotest", AppMode::autotest},
                                                     {"Editor", AppMode::normal},
                                                     {"", AppMode::normal}};
    for (const auto& [word, mode] : cases) {
        const char* const arguments[] = {"ostravane", "-app_mode", word};
        AppArguments::inst.parse(3, arguments);
        const GameApplication application;
        EXPECT_EQ(GameApplication::getAppMode(), mode) << word;
    }
    GameApplication::changeAppMode(AppMode::normal);
}

class Application : public support::GameTest {};

TEST_F(Application, AWideScreenKeepsItsShapeAtTheDesignHeight) {
    launch({.pixels = {2400, 1080}});
    EXPECT_EQ(director().getDesignSize(), engine::Size(2400, 1080));
}

} // namespace

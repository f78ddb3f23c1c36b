#include "base/Installation.h"
#include "scenes/battle/ai/AiController.h"
#include "support/battle/BotBattle.h"

#include <filesystem>

namespace {

class AiScripts : public support::BotBattle {};

// A level's own script is not loaded for a beginner, so playing the levels would miss some.
TEST_F(AiScripts, EveryOneParsesAndPlays) {
    int scripts = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::assetRoots().front() + "core/ini/ai")) {
        if (file.path().extension() != ".sai")
            continue;
        SCOPED_TRACE(file.path());
        ++scripts;
        startAgainstBot(1);
        AiController ai(bot());
        ai.load("ini/ai/" + file.path().filename().string());
        ASSERT_NO_THROW(ai.parse());
        EXPECT_NO_THROW(fight([&](BattleController&) { ai.update(1); }, 90));
    }
    EXPECT_GT(scripts, 0);
}

} // namespace

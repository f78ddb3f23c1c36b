#include "support/launch/GameTest.h"
#include "support/launch/Looks.h"

namespace {

/// Draws the hero room, the abilities and the achievements, each of which must lie on the screen with its texts near
/// their size; the screenshots are for a person to judge. In Russian the player has gone further, with more to show.
class CollectionLooks : public support::GameTest, public testing::WithParamInterface<support::Look> {
protected:
    static void look(const std::string& button, const std::string& picture) {
        press(button);
        saveScreenshot(picture + "_" + GetParam().name);
        support::expectFits(scene(), picture);
    }

    static bool advanced() { return GetParam().isRussian(); }

    static void back() {
        pressKey(engine::KeyCode::Back);
        settle();
    }

    static void advance() {
        cheat("<RequestCheatUnitCardAdd data='hero_elizabeth' cards='120'/>");
        zr::ModelUnit& card = *user().system_cards->units.at("hero_elizabeth");
        card.level = 13;
        card.skills[0]->level = 5;
        card.skills[1]->level = 2;
        user().system_abilities->slots[1]->locked = false;
        user().system_abilities->models.at("ability_mine")->storage_count = 0;
        user().system_abilities->models.at("ability_airstrike")->storage_count = 128;
        user().system_achievements->models.at("recruit")->claim_reward_level = 1;
        user().system_achievements->models.at("living_legend")->claim_reward_level = 2;
    }
};

TEST_P(CollectionLooks, DrawWithoutAMistake) {
    start({.pixels = GetParam().pixels, .language = GetParam().language, .draws = true});
    if (advanced())
        advance();

    look("hero_view", "heroroom");
    look("skill_1/icon", "heroroom_skill");
    press("close_skill");
    if (advanced()) {
        look("button_reset_skills", "heroroom_reset");
        back();
    }
    back();

    look("bt_ammo", "abilities");
    look("ability_airstrike/button_info", "abilities_info");
    back();
    look(advanced() ? "slot_2/state_locked" : "slot_1/state_locked", "abilities_unlock");
    back();
    back();

    look("bt_achievements", "achievements");
}

INSTANTIATE_TEST_SUITE_P(Screens, CollectionLooks, testing::ValuesIn(support::everyLook()), support::lookName);

} // namespace

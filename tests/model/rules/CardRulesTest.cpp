/*
 * Checks how a hero card gains levels, trains and resets skills, and prices missing experience.
 * The tests set one card and its purse directly, send requests as XML text, and compare the
 * returned changes or expect a refusal. Cards and gold are tried one short and then exact.
 */
#include "model/cards/ModelHero.h"
#include "support/model/RulesTest.h"

namespace {

using namespace zr;

class CardRules : public support::RulesTest {
protected:
    // Items stand for skills by position and carry the wanted level, not an increase.
    static std::string training(std::initializer_list<int> levels) {
        std::string items;
        for (const int level : levels)
            items += "<item value='" + std::to_string(level) + "'/>";
        return "<RequestUnitSkillsTrain data='hero_gregory'><skills>" + items + "</skills></RequestUnitSkillsTrain>";
    }

    // Refers into the user that the base class has already made, so a change here is seen by the
    // next request.
    ModelUnit& card = *user->system_cards->units.at("hero_gregory");
};

TEST_F(CardRules, TheFirstCardIsALevelAndFurtherLevelsCostCardsAndGold) {
    const char* upgrade = "<RequestUnitUpgradeLevel data='hero_gregory'/>";
    const auto* ladder = record<DataCardsLadder>("default");
    // The first card opens level 1 and is used up, so this amount leaves one fewer than level 2
    // asks for.
    user->system_cards->add_cards(user.get(), card.data, ladder->cards[2]);
    EXPECT_EQ(card.level, 1);
    EXPECT_TRUE(refuses(upgrade)) << "a card short";
    ++card.collected_cards;
    purse(Resource::gold) = ladder->cost[2] - 1;
    EXPECT_TRUE(refuses(upgrade));
    ++purse(Resource::gold);
    EXPECT_EQ(run(upgrade), "[ResourcesChanged ChangedModelUnit]");
    EXPECT_EQ(std::tuple(card.level, card.collected_cards, purse(Resource::gold)), std::tuple(2, 0, 0));

    card.level = 15;
    EXPECT_TRUE(refuses(upgrade));
    EXPECT_TRUE(refuses("<RequestUnitUpgradeLevel data='camp'/>"));
    card.level = 99;
    EXPECT_EQ(card.get_skill_points(), 0);
}

TEST_F(CardRules, TrainingCannotSpendMoreThanTheLevelGives) {
    card.level = 2;
    EXPECT_EQ(run(training({0, 1, 1})), "[ChangedModelUnit]");
    EXPECT_EQ(card.get_free_skill_points(), 0);
    EXPECT_TRUE(refuses(training({2, 1, 0})));
    // The sum is 2, which would fit, so the negative level itself has to be refused.
    EXPECT_TRUE(refuses(training({-2, 4, 0})));
    // In 32 bits this sum wraps round to 0, so a plain addition would let it through.
    EXPECT_TRUE(refuses(training({INT_MAX, INT_MAX, 2})));
    EXPECT_TRUE(refuses(training({0, 0, 0, 0})));
    EXPECT_TRUE(refuses(training({2}))) << "the other two keep their points";
    card.level = 15;
    EXPECT_TRUE(refuses(training({game_params().max_level_of_hero, 0, 0})));
}

TEST_F(CardRules, AResetCostsGems) {
    card.skills[2]->level = 3;
    purse(Resource::gems) = game_params().hero_skills_reset_cost;
    EXPECT_TRUE(refuses("<RequestUnitSkillsReset data='camp'/>"));
    EXPECT_EQ(run("<RequestUnitSkillsReset data='hero_gregory'/>"), "[ResourcesChanged ChangedModelUnit]");
    EXPECT_EQ(card.skills[2]->level, 0);
    EXPECT_TRUE(refuses("<RequestUnitSkillsReset data='hero_gregory'/>"));
}

TEST_F(CardRules, AHeroOnTheHeroLadderBuysMissingExperienceAtTwoToOne) {
    const std::vector<int>& thresholds = record<DataHeroLadder>("default")->deprecated_levels_exp;
    ModelHero hero;
    // Seven missing points at two per gem make 3.5, cut to 3. One point makes 0.5, raised to the
    // minimum of 1, which is also the price at the last threshold.
    for (const auto& [experience, cost] :
         {std::pair(thresholds[1] - 7, 3), {thresholds[1] - 1, 1}, {thresholds.back(), 1}}) {
        hero.exp = experience;
        EXPECT_EQ(hero.get_cost_of_buy_level(), cost);
    }
}

} // namespace

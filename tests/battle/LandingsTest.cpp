/*
 * Checks how things arrive on the battlefield and what they do there: allowed landing points, a
 * hero that leaves and returns, hero skills, ability capsules, area damage, safe jumps and the
 * bonuses of captured points. A test starts a level, sends requests through battle() and reads the
 * result from model(), from the units or from the commands that battle() has recorded. Delays are
 * crossed by pass and stepUntil, or skipped by writing the elapsed time straight into the model.
 * Expected limits are pinned by a value on either side of them.
 */
#include "app/client/Model.h"
#include "model/DataStorage.h"
#include "model/battle/GameplayCommands.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/components/ComponentEvent.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "support/battle/BattleTest.h"

namespace {

class LandingsTest : public support::BattleTest {
protected:
    // Needs a started level that has heroes, because at does not create a missing entry.
    HeroInfo& heroInfo() const { return model()._heroes.at(Side::player); }
};

TEST_F(LandingsTest, NothingLandsNearAnEnemyCampInABlockOrUnderThePlayersFog) {
    start(kCampsLevel);
    model()._map.addPoligon({.points = {{1000, 100}, {1200, 100}, {1100, 300}}});
    view().fog = [](Vec2 point) { return point.y > 1200; };
    // The enemy camp stands at (2432, 700): 499 to its left is refused even with blocks ignored,
    // 501 is allowed. Straight down, 340 is already far enough, which fits vertical distance
    // counting one and a half times: 340 * 1.5 = 510. The point (1100, 150) lies inside the
    // triangle added above, and (1100, 1300) lies in the fog, which binds the player but not the
    // opponent.
    const struct {
        Side side;
        Vec2 point;
        bool ignoreBlocks, allowed;
    } cases[] = {
        {Side::player, {2432 - 499, 700}, true, false}, {Side::player, {2432 - 501, 700}, false, true},
        {Side::player, {2432, 700 + 340}, false, true}, {Side::opponent, {700, 700}, false, false},
        {Side::player, {1100, 150}, false, false},      {Side::player, {1100, 150}, true, true},
        {Side::opponent, {1100, 150}, false, false},    {Side::player, {1100, 1300}, true, false},
        {Side::opponent, {1100, 1300}, false, true},
    };
    for (const auto& each : cases) {
        // A refusal adds a child to the interface for the player but not for the opponent, so the
        // children are counted before the call.
        const std::size_t crosses = view().interface->getChildren().size();
        EXPECT_EQ(battle().canDesantUnitInPoint(each.side, each.point, each.ignoreBlocks), each.allowed)
            << testing::PrintToString(each.point);
        EXPECT_EQ(view().interface->getChildren().size() > crosses, each.side == Side::player && !each.allowed);
    }
}

TEST_F(LandingsTest, AVeteranHeroThatIsTakenOffLandsAgainWithTheSameHealth) {
    start(kCampsLevel);
    battle().requestGotVeteran(hero(Side::player).getSquadId());
    // Neither full nor zero, so a hero that came back fresh would be noticed.
    setHealth(hero(Side::player), 500);
    battle().requestTakeHero();
    ASSERT_TRUE(heroInfo().unit);

    // The request above came too early and was ignored; with the take-off delay served, the same
    // request works.
    heroInfo().timeOnField = heroInfo().takeOffDelay;
    battle().requestTakeHero();
    ASSERT_FALSE(heroInfo().unit);
    ASSERT_TRUE(battle().requestRessurectHero(Side::player, {900, 700}));
    // The first landing is still under way here, so a second one must be refused although the hero
    // has no unit yet.
    EXPECT_FALSE(battle().requestRessurectHero(Side::player, {900, 700}));

    ASSERT_TRUE(stepUntil([&] { return heroInfo().getUnit(); }, 1));
    EXPECT_EQ(healthOf(hero(Side::player)), 500);
    EXPECT_TRUE(hero(Side::player).getComponentSquad()->isVeteran());
}

TEST_F(LandingsTest, AKilledHeroWaitsThenLandsFreshAndHurtsThoseBelow) {
    start(kCampsLevel);
    const float fullHealth = healthOf(hero(Side::player));
    setParameter(Side::player, hero(Side::player).getName(), Parameter::damage_on_desant_hero, 100);
    heroInfo().timeOnField = heroInfo().takeOffDelay;
    setHealth(hero(Side::player), 0);
    battle().requestTakeHero();
    // Stops 0.2 seconds short of the delay, where a landing is refused; the 0.4 seconds passed
    // next end 0.2 seconds beyond it.
    pass(heroInfo().resurrectionDelay - 0.2f);
    EXPECT_FALSE(battle().requestRessurectHero(Side::player, {1300, 700}));

    pass(0.4f);
    // Stands 50 from the landing point and is added just before the landing, so its loss of health
    // comes from the hero coming down.
    const Unit& generator = addUnit("turret_generator", {1350, 700}, Side::opponent);
    const float before = healthOf(generator);
    ASSERT_TRUE(battle().requestRessurectHero(Side::player, {1300, 700}));
    ASSERT_TRUE(stepUntil([&] { return heroInfo().getUnit(); }, 1));

    EXPECT_EQ(healthOf(hero(Side::player)), fullHealth);
    EXPECT_LT(healthOf(generator), before);
}

TEST_F(LandingsTest, ASkillCoolsDownFirstAndBlocksTheOtherWhileItIsActive) {
    start(kCampsLevel);
    const auto uses = [&] { return battle().sentOf<zr::CommandHeroUseSkill>().size(); };
    // No time has passed since the start, so the skill is still cooling down and no command goes
    // out.
    battle().requestHeroUseSkill(&hero(Side::player), 0);
    EXPECT_EQ(uses(), 0u);

    pass(std::max(heroInfo().skills[0].cooldown, heroInfo().skills[1].cooldown) + 0.1f);
    // The order matters: 2 and -1 are turned down, 0 starts, and 1 then finds 0 active. Four
    // requests therefore leave one command.
    for (const int index : {2, -1, 0, 1})
        battle().requestHeroUseSkill(&hero(Side::player), index);
    EXPECT_EQ(uses(), 1u);
    EXPECT_EQ(heroInfo().getCurrentSkillState(0), HeroInfo::active);
    EXPECT_EQ(heroInfo().getCurrentSkillState(1), HeroInfo::blocked);

    // Once its duration is over, skill 0 begins to cool down, and skill 1 is ready at once because
    // being blocked did not cost it its own cooldown.
    pass(heroInfo().skills[0].duration + 0.1f);
    EXPECT_EQ(heroInfo().getCurrentSkillState(0), HeroInfo::coolingDown);
    EXPECT_EQ(heroInfo().getCurrentSkillState(1), HeroInfo::ready);
}

TEST_F(LandingsTest, AnAbilityCostsAChargeAtOnceAndItsCapsuleLandsLater) {
    const auto* desant = zr::DataStorage::shared().get<zr::DataAbility>("ability_desant");
    start();
    for (const auto& [side, owner] : {std::pair(Side::player, USER()), std::pair(Side::opponent, OPPONENT())}) {
        // A charge in stock, a slot that holds the ability and a finished cooldown prepare the
        // request. Two charges are given so that one remains, and canUse turning false afterwards
        // is not for want of charges.
        owner->system_abilities->find_model(desant)->storage_count = 2;
        owner->system_abilities->find_slot(0)->data = desant;
        model()._abilities[side][desant->name].elapsed = desant->cooldown;

        ASSERT_TRUE(battle().requestCreateAbility(side, desant, {side == Side::player ? 200.f : 2000.f, 700}));

        EXPECT_EQ(owner->system_abilities->find_model(desant)->storage_count, 1);
        EXPECT_FALSE(model().getAbilityInfo(side, desant->name).canUse());
        // The capsule is still absent after 1.4 seconds and its unit is there after 1.6, which
        // brackets the landing time.
        pass(1.4f);
        EXPECT_TRUE(unitsNamed(desant->name, side).empty());
        pass(0.2f);
        EXPECT_FALSE(unitsNamed(desant->name, side).empty());
    }
}

TEST_F(LandingsTest, AreaDamageFadesToNothingAtTheRimAndSparesItsOwnSide) {
    start();
    // The loss falls evenly from 100 at the centre to nothing at the radius of 100. An offset of
    // 50 sideways costs 50, but 50 vertically counts as 75 and costs 25. Neutral units are hurt
    // too, the striking side is not.
    const struct {
        Vec2 offset;
        Side side;
        float loss;
    } cases[] = {{{0, 0}, Side::opponent, 100},
                 {{50, 0}, Side::neutral, 50},
                 {{0, 50}, Side::opponent, 25},
                 {{110, 0}, Side::opponent, 0},
                 {{0, 0}, Side::player, 0}};
    ComponentEventDamage blast;
    blast.damage = 100;
    // A multiplier of one for buildings keeps the losses in the table unscaled.
    blast.multipliers = {{zr::UnitKind::building, 1}};
    // Earlier victims stay on the field and are hit again, so each loss is measured from the
    // health its own victim had just before the blast.
    for (const auto& each : cases) {
        const Unit& victim = addUnit("turret_generator", Vec2(1000, 700) + each.offset, each.side);
        const float before = healthOf(victim);
        battle().massiveDamage(blast, Side::player, {1000, 700}, 100);
        EXPECT_FLOAT_EQ(before - healthOf(victim), each.loss);
    }
}

TEST_F(LandingsTest, ASafeJumpLeadsThreeHundredTowardsHomeUnlessThatIsNear) {
    start(kCampsLevel);
    Unit& far = addUnit("soldier_siegetank", {1300, 700}, Side::player);
    Unit& near = addUnit("soldier_siegetank", {700, 700}, Side::player);

    battle().requestSafeJump(&far);
    battle().requestSafeJump(&near);

    // From 1300 the jump leads 300 to the left, to 1000, with some tolerance. The unit at 700 must
    // not have moved at all, so it is compared exactly.
    EXPECT_THAT(far.getPosition(), support::IsNear(Vec2(1000, 700), 30.f));
    EXPECT_EQ(near.getPosition(), Vec2(700, 700));
}

TEST_F(LandingsTest, APointsBonusesComeAndGoWithItsOwner) {
    start();
    const Unit& factory = addUnit("capture_factory_energy", {500, 500}, Side::neutral);
    const Unit& radar = addUnit("capture_radar", {1500, 500}, Side::neutral);
    // The second pass takes the points away again, so each bonus must vanish as well as appear.
    // The red skin shows while the opponent holds the radar, the green one after it is released.
    for (const bool held : {true, false}) {
        battle().commandActions(Side::opponent, held, factory.getID());
        battle().commandActions(Side::opponent, held, radar.getID());

        EXPECT_EQ(model().getEnergyIncrease(Side::opponent, true) > 0, held);
        EXPECT_EQ(model().isFogLifted(Side::opponent), held);
        EXPECT_FALSE(model().isFogLifted(Side::player));
        EXPECT_EQ(radar.getChildByName("skin_red")->isVisible(), held);
        EXPECT_EQ(radar.getChildByName("skin_green")->isVisible(), !held);
        EXPECT_FALSE(radar.getChildByName("skin_blue")->isVisible());
    }
}

} // namespace

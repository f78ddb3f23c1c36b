/*
 * Checks what lowers, restores and protects a unit's health: armor, dodging, shields, poison,
 * healing and the safe jump, along with the health bar and the energy paid for a kill. Most tests
 * write parameters for one kind of tank, create it, dispatch hits straight to it and compare its
 * loss with a sum worked out by hand. Random chances are fixed by scripted draws, and time moves
 * only when a test passes it.
 */
#include "battle/components/ComponentsTest.h"
#include "engine/render/ProgressTimer.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/viewes/Camp.h"

#include <set>

namespace {

using support::ScriptedDraws;

class Defences : public support::ComponentsTest {
public:
    /// A lone tank of 1000 health, with nothing to protect it but these parameters.
    Unit& addTank(std::initializer_list<std::pair<Parameter, float>> parameters = {}, Vec2 position = kMiddle) const {
        // The values belong to the side's whole kind and not to one tank, so they are written
        // before the unit is created.
        const auto set = [](Parameter which, float value) {
            setParameter(Side::player, "soldier_siegetank", which, value);
        };
        set(Parameter::health, 1000);
        set(Parameter::armor, 0);
        set(Parameter::health_regeneration_value, 0);
        // The caller's values come last so that they replace the three defaults above.
        for (const auto& [which, value] : parameters)
            set(which, value);
        return addLoner("soldier_siegetank", position);
    }

    static float shieldOf(const Unit& unit) { return unit.getComponentShield()->getCurrentShield(); }
    static float barOf(Unit& unit, const std::string& name) {
        return partOf<engine::ProgressTimer>(unit, name).getPercentage();
    }
};

TEST_F(Defences, ArmorAndTheKindsMultiplierScaleAHitUnlessItIsDodged) {
    Unit& tank = addTank({{Parameter::armor, 20}, {Parameter::dodge, 30}});
    std::vector<float> reported;
    model().observerUnitDamaged.add(this, [&](ComponentHealth*, float damage) { reported.push_back(damage); });
    auto hit = hitOf(50);
    hit.multipliers[zr::UnitKind::squad] = 1.5f;
    // Against a dodge of 30 percent the draw of 0.29 dodges and 0.31 does not. The second hit
    // costs 50 * 1.5 * (1 - 0.2) = 60, while the dodged one is still reported, as 0.
    const ScriptedDraws draws{ScriptedDraws::fraction(0.29), ScriptedDraws::fraction(0.31)};

    tank.dispatch(hit);
    tank.dispatch(hit);

    EXPECT_THAT(reported, testing::ElementsAre(0, 60));
    EXPECT_EQ(lossOf(tank), 60);
    // The observer refers to a local vector, so it has to go before the test returns.
    model().observerUnitDamaged.remove(this);
}

TEST_F(Defences, AShieldStopsWholeHitsAndSpendsTheSquadsPoolFirst) {
    Unit& tank = addTank({{Parameter::shield, 50}});
    ComponentShield& shield = *tank.getComponentShield();
    shield.setShieldBySquad(30);
    // The squad's pool takes 30 and the tank's own shield the other 10, which leaves 40 of 50.
    // Neither removing the spent pool nor setting a weaker shield of 10 changes that.
    tank.dispatch(hitOf(40));
    shield.removeShieldBySquad();
    shield.setShield(10);
    EXPECT_EQ(shieldOf(tank), 40);

    auto piercing = hitOf(15);
    piercing.ignoreShield = true;
    tank.dispatch(piercing);
    // The shield has 40 left against 500, yet the excess does not reach the health. The loss of 15
    // comes from the piercing hit alone.
    tank.dispatch(hitOf(500));
    EXPECT_EQ(shieldOf(tank), 0);
    EXPECT_EQ(lossOf(tank), 15);

    // Invulnerability stops even a piercing hit. It lasts one second, so the hit after 1.1 seconds
    // lands and brings the loss to 30.
    tank.dispatch(ComponentEventValue(ComponentEvent::invulnerable, 1));
    tank.dispatch(piercing);
    pass(1.1f);
    tank.dispatch(piercing);
    EXPECT_EQ(lossOf(tank), 30);
}

TEST_F(Defences, TheBubbleLeavesWithTheUnitAndNotWithItsBody) {
    Unit& tank = addTank();
    // The bubble is found by comparing the visible children before and after the shield is set.
    // The ordered set also gives set_difference the sorted input that it needs.
    const auto shownParts = [&] {
        std::set<engine::Node*> shown;
        for (const auto& part : tank.getChildren()) {
            if (part->isVisible())
                shown.insert(part.get());
        }
        return shown;
    };
    const auto before = shownParts();
    tank.getComponentShield()->setShield(50);
    std::vector<engine::Node*> bubbles;
    std::ranges::set_difference(shownParts(), before, std::back_inserter(bubbles));
    ASSERT_EQ(bubbles.size(), 1u);
    // This reference keeps the bubble alive once the unit lets go of it, so its parent can still
    // be asked for.
    const IntrusivePtr<engine::Node> bubble = bubbles.front();

    auto piercing = hitOf(2000);
    // The hit passes the shield, so the tank dies while its bubble is still up.
    piercing.ignoreShield = true;
    tank.dispatch(piercing);
    step();

    EXPECT_FALSE(model().getUnit(tank.getID()));
    EXPECT_TRUE(tank.getParent()) << "the body lies a while";
    EXPECT_FALSE(bubble->getParent());
}

TEST_F(Defences, AHitOnTheUnshieldedMayRaiseShieldsAround) {
    Unit& leader = addLoner("soldier_ubertank", kMiddle);
    const Unit& near = addTank({}, kMiddle + Vec2(190, 0));
    const Unit& far = addTank({}, kMiddle + Vec2(210, 0));
    const ScriptedDraws draws{0};
    // This hit is exactly as large as the shield: it is swallowed whole and raises nothing around.
    leader.dispatch(hitOf(shieldOf(leader)));
    EXPECT_EQ(shieldOf(near), 0);

    // Now there is no shield left, and the draw of 0 lets the chance succeed. The reach lies
    // between the neighbours at 190 and 210, and the leader gets the shield too.
    leader.dispatch(hitOf(1));
    EXPECT_EQ(shieldOf(near), leader.getData()->activate_shield_to_all_on_damaged_value);
    EXPECT_EQ(shieldOf(leader), shieldOf(near));
    EXPECT_EQ(shieldOf(far), 0);
}

TEST_F(Defences, PoisonsStackPassShieldsAndTakeTheirBubblesAlong) {
    Unit& tank = addTank({{Parameter::shield, 50}, {Parameter::armor, 50}});
    const std::size_t parts = tank.getChildren().size();
    auto hit = hitOf(1);
    hit.damageOverTime = 10;
    // The poisons run side by side and cost 10 * 1 + 10 * 3 = 40, untouched by armor or shield.
    // After two seconds only the longer one still shows a bubble.
    for (const float duration : {1.f, 3.f}) {
        hit.damageOverTimeDuration = duration;
        tank.dispatch(hit);
    }
    pass(2);
    EXPECT_EQ(tank.getChildren().size(), parts + 1);
    pass(2);
    EXPECT_NEAR(lossOf(tank), 40, 0.5f);
    EXPECT_EQ(tank.getChildren().size(), parts);
}

TEST_F(Defences, RegenerationWaitsAndASecondHealFinishesTheFirst) {
    Unit& tank = addTank({{Parameter::health_regeneration_value, 20}, {Parameter::health_regeneration_delay, 2}});
    const std::size_t parts = tank.getChildren().size();
    setHealth(tank, 500);
    tank.dispatch(ComponentEventHealing(1, 100));
    // The second healing pays out what is left of the first at once, 500 + 100 = 600, and its own
    // 60 follows gradually.
    tank.dispatch(ComponentEventHealing(1, 60));
    EXPECT_EQ(healthOf(tank), 600);

    pass(1.9f);
    EXPECT_NEAR(healthOf(tank), 660, 1.1f);
    EXPECT_EQ(tank.getChildren().size(), parts);
    // Four seconds have now passed, two of them after the delay, so regeneration has added 2 * 20
    // = 40. It stops at the full 1000.
    pass(2.1f);
    EXPECT_NEAR(healthOf(tank), 700, 2);
    pass(20);
    EXPECT_EQ(healthOf(tank), 1000);
}

TEST_F(Defences, ASkillKillPaysTheBotNothingButPaysAnotherPlayer) {
    struct OnlineRules : support::RecordingController {
        explicit OnlineRules(std::shared_ptr<BattleModel> model) : RecordingController(std::move(model)) {
            _online = true;
        }
    };
    // Returns the energy that the victim's enemy gains from one deadly hit, so a victim on the
    // player's side measures what the opponent is paid.
    const auto gainOnKill = [](BattleController& rules, Side victim) {
        auto hit = hitOf(kDummyHealth);
        hit.energyOnMurder = 5;
        const int before = rules.getModel().getEnergy(oppositionOf(victim));
        rules.createUnit("soldier_gunner", kMiddle, victim)->dispatch(hit);
        return rules.getModel().getEnergy(oppositionOf(victim)) - before;
    };
    BattleController& online =
        *showBattle(std::make_shared<OnlineRules>(std::make_shared<BattleModel>()), configure(1)).controller;

    EXPECT_EQ(gainOnKill(battle(), Side::opponent), 5);
    EXPECT_EQ(gainOnKill(battle(), Side::player), 0);
    EXPECT_EQ(gainOnKill(online, Side::opponent), 5);
    EXPECT_EQ(gainOnKill(online, Side::player), 5);
}

TEST_F(Defences, ASafeJumpNeedsDangerAndTwentySeconds) {

    model().addCamp(static_cast<Camp*>(
        battle().createUnit("camp", {100, 700}, Side::player, false, nullptr, engine::make<Camp>().get())));
    Unit& tank = addTank({{Parameter::safe_jump, 100}});
    // This fall to 100 comes before the twenty seconds are over and causes no jump. Later 151 of
    // 1000 is not yet danger but 140 is, and 130 follows too soon for a second jump, so the tank
    // ends just 300 away, on the camp's side.
    setHealth(tank, 100);
    setHealth(tank, 200);
    pass(20.1f);
    setHealth(tank, 151);
    EXPECT_EQ(tank.getPosition(), kMiddle);

    setHealth(tank, 140);
    setHealth(tank, 130);
    EXPECT_THAT(tank.getPosition(), support::IsNear(kMiddle - Vec2(300, 0), 0.1f));
}

TEST_F(Defences, TheBarGlidesWithItsTrailBehindAndHidesWhenFullOrDead) {
    Unit& tank = addTank();
    const engine::Node& indicator = partOf(tank, "indicator");
    EXPECT_FALSE(indicator.isShown());

    tank.dispatch(hitOf(250));
    // The bar is on its way from 100 to 75 while the trail has not started. Both rest at 750 /
    // 1000 after the longer pass.
    step(4);
    EXPECT_TRUE(indicator.isShown());
    EXPECT_THAT(barOf(tank, "progress"), testing::AllOf(testing::Gt(76), testing::Lt(99)));
    EXPECT_EQ(barOf(tank, "progress_light"), 100);
    pass(0.4f);
    EXPECT_EQ(barOf(tank, "progress"), 75);
    EXPECT_EQ(barOf(tank, "progress_light"), 75);

    setHealth(tank, 1000);
    EXPECT_FALSE(indicator.isShown());
    tank.dispatch(hitOf(250));
    EXPECT_TRUE(indicator.isShown());
    // The health is still 750 here, so it is the event that hides the bar.
    tank.dispatch(ComponentEvent::unit_death);
    EXPECT_FALSE(indicator.isShown());
}

TEST_F(Defences, TheArmoredBarBeginsAboveFivePercent) {
    EXPECT_FALSE(partOf(addTank({{Parameter::armor, 5}}), "progress_armored").isVisible());
    Unit& armored = addTank({{Parameter::armor, 6}});
    EXPECT_TRUE(partOf(armored, "progress_armored").isVisible());
    EXPECT_FALSE(partOf(armored, "progress").isVisible());
}

} // namespace

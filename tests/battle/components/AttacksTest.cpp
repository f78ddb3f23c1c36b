/*
 * Runs attacks and hero skills in a small staged battle and reads the outcome from health, effects
 * and the nodes left in the world. Tests place an attacker among dummies, let time pass, and
 * compare each loss with the unit's own data record, so most expectations follow the game data
 * when it is retuned. Where an attack draws at random, scripted draws decide the result; they hold
 * for the scope they are declared in, so they are set up before the step that draws.
 */
#include "app/client/Model.h"
#include "battle/components/ComponentsTest.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/components/attacks/ComponentAttackHeroSkills.h"
#include "scenes/battle/viewes/BulletEffect.h"
#include "scenes/battle/viewes/LightingTeslaView.h"
#include "scenes/battle/viewes/ParabolicBullet.h"
#include "toolkit/layout/xmlLoader.h"

namespace {

using support::IsNear;
using support::ScriptedDraws;

class Attacks : public support::ComponentsTest {
public:
    /// The first node of that class among the units.
    template <class T>
    T* inWorld() const {
        // Looks only at direct children. The result is null when there is none, which lets
        // stepUntil use the call as its condition; the pointer is not owned and is good only while
        // the node stays in the world.
        for (const auto& node : view().objects->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node.get()))
                return found;
        }
        return nullptr;
    }

    // Sets the target directly, so that range and approach can be asked for without stepping the
    // battle.
    static void aim(const Unit& unit, const Unit& target) {
        unit.getComponentAttack()->setTarget({target.getComponentTargetable()});
    }
};

TEST_F(Attacks, ACycleFiresOnceEvenWhenAStepEndsExactlyOnTheShot) {
    const zr::DataUnit& data = *record("soldier_gunner");
    Unit& unit = addLoner("soldier_gunner", kMiddle);
    const Unit& dummy = addDummy(kMiddle + Vec2(200, 0));
    unit.update(0);

    // One step as long as the whole preparation ends exactly on the shot. The short steps after it
    // must not fire that shot again.
    unit.update(data.attack_shoot_prepare);
    EXPECT_EQ(lossOf(dummy), data.damage);
    unit.update(0);
    unit.update(0.01f);
    EXPECT_EQ(lossOf(dummy), data.damage);

    // Five further periods bring five further shots, six with the first.
    pass(5 * data.attack_rate);
    EXPECT_EQ(lossOf(dummy), 6 * data.damage);
}

TEST_F(Attacks, ReachIsAnEllipseBetweenTheBlindRadiusAndTheTargetsRim) {
    const Unit& mortar = addUnit("turret_mortar", kMiddle, Side::player);
    Unit& dummy = addDummy({});
    aim(mortar, dummy);
    const float blind = mortar.getData()->blind_radius;
    // The target's own radius extends the reach, so it is enough for its rim to be in range.
    const float reach = mortar.getData()->attack_radius + dummy.getPhisicalRadius();
    // Both limits are inclusive. Upwards the reach is divided by 1.5: with a reach of 300, a
    // target straight above is in range at 199 and out of range at 201.
    const std::pair<Vec2, bool> cases[] = {
        {{blind - 1, 0}, false},
        {{blind, 0}, true},
        {{reach, 0}, true},
        {{reach + 1, 0}, false},
        {{0, reach / 1.5f - 1}, true},
        {{0, reach / 1.5f + 1}, false},
    };
    for (const auto& [offset, inRange] : cases) {
        dummy.setPosition(kMiddle + offset);
        EXPECT_EQ(mortar.getComponentAttack()->checkDistanceToTarget(), inRange) << offset.x << "x" << offset.y;
    }
}

TEST_F(Attacks, TheApproachEndsJustInsideTheReachAndOutsideBlocks) {
    const Unit& unit = addLoner("soldier_gunner", kMiddle + Vec2(600, 0));
    const Unit& dummy = addDummy(kMiddle);
    aim(unit, dummy);
    // The unit aims to stop 10 inside its attack radius, again measured from the target's rim.
    const float reach = unit.getData()->attack_radius - 10;
    const Vec2 straight = kMiddle + Vec2(reach + dummy.getPhisicalRadius(), 0);
    EXPECT_THAT(unit.getComponentAttack()->selectPointAroundTarget(), IsNear(straight, 0.1f));

    // Covers the straight point, so another has to be chosen. It must be clear of the block yet
    // still on the side the unit comes from, which the last check tells from its x.
    battle().addMapBlockingPolygon(straight, 120, 8, 1, 1);
    const Vec2 aside = unit.getComponentAttack()->selectPointAroundTarget();
    EXPECT_FALSE(model()._map.pointInAnyPolygon(aside));
    EXPECT_GT(aside.x, kMiddle.x + reach / 2);
}

TEST_F(Attacks, ASnipersTargetWearsAMarkerAndEscapesByLeavingBeforeTheShot) {
    addLoner("soldier_sniper", kMiddle);
    Unit& dummy = addDummy(kMiddle + Vec2(300, 0));
    // The marker is recognised only as one child more than before, so the count is taken before
    // the sniper has had time to aim.
    const std::size_t parts = dummy.getChildren().size();
    pass(0.5f);
    EXPECT_EQ(dummy.getChildren().size(), parts + 1);

    // Moves the target away while the shot is still being prepared. The marker must go as well,
    // though no shot lands.
    dummy.setPosition({2500, 700});
    pass(3);
    EXPECT_EQ(dummy.getChildren().size(), parts);
    EXPECT_EQ(lossOf(dummy), 0);
}

TEST_F(Attacks, OnlyAUnitWithACriticalChanceDrawsForIt) {
    const auto sniper = addLoner("soldier_sniper", kMiddle).getComponentAttack();
    const auto gunner = addLoner("soldier_gunner", kMiddle).getComponentAttack();
    const zr::DataUnit& data = *record("soldier_sniper");
    // The chance is stored in percent: 20 would become 0.2, with scripted draws of 0.19 and 0.21
    // on either side of it.
    const double chance = data.critical_damage / 100;
    const ScriptedDraws draws{ScriptedDraws::fraction(chance - 0.01), ScriptedDraws::fraction(chance + 0.01)};

    // The gunner goes first on purpose. If it took a draw, it would use up the one meant for the
    // sniper's critical shot, and the sniper's first damage would come out plain.
    EXPECT_FALSE(gunner->createEventDamage().critical);
    EXPECT_EQ(sniper->createEventDamage().damage, data.damage * data.critical_damage_multiplier);
    EXPECT_EQ(sniper->createEventDamage().damage, data.damage);
}

TEST_F(Attacks, AShellArcsToWhereItsTargetStoodAndOutlivesItsGun) {
    Unit& mortar = addUnit("turret_mortar", kMiddle, Side::player);
    const Vec2 spot = kMiddle + Vec2(400, 0);
    const float radius = mortar.getData()->damage_mass_radius;
    Unit& target = addDummy(spot);
    // Stands at half the blast radius and so takes half the damage, while the target that has left
    // takes none.
    const Unit& neighbour = addDummy(spot + Vec2(radius / 2, 0));
    const Unit& ally = addDummy(spot, Side::player);
    ASSERT_TRUE(stepUntil([&] { return inWorld<ParabolicBullet>(); }));
    // With the shell in the air, its target moves off and its gun is deleted. The shell has to
    // finish on what it carries itself.
    target.setPosition({2500, 200});
    battle().deleteUnit(&mortar);

    pass(0.55f);
    // The height of the arc is the skin's own y within the shell. The shell must still be flying
    // here, since inWorld would otherwise return null.
    EXPECT_GT(partOf(*inWorld<ParabolicBullet>(), "skin").getPosition().y, 250);
    pass(5);
    EXPECT_EQ(lossOf(target), 0);
    EXPECT_NEAR(lossOf(neighbour), record("turret_mortar")->damage / 2, 0.01f);
    EXPECT_EQ(lossOf(ally), 0);
    EXPECT_EQ(countEffects(), 0u);
}

TEST_F(Attacks, ATrailStretchesToAPointOfTheTargetsAreaWhileItsSkinKeepsItsWidth) {
    const auto trail = xmlLoader::load_node<BulletEffect>("core/ini/scenes/battle/bullets/effect_bullet_sniper.xml");
    // A draw of one half picks the middle of the target's area. The area starts at (-20, 30) and
    // measures 40 by 40, so its middle is (0, 50), and added to (100, 250) that gives (100, 300).
    const ScriptedDraws draws{ScriptedDraws::fraction(0.5)};
    trail->setBase({100, 100});
    trail->setTarget({100, 250}, {-20, 30, 40, 40});

    engine::Node& skin = partOf(*trail, "skin");
    EXPECT_THAT(skin.toWorldSpace({}), IsNear(Vec2(100, 300), 0.1f));
    // Ten units along the skin are still ten in the world, so the skin is turned towards the
    // target but not scaled with the trail.
    EXPECT_THAT(skin.toWorldSpace({10, 0}), IsNear(Vec2(100, 310), 0.1f));
}

TEST_F(Attacks, TheWalkersStompHitsEverybodyNearAtOnce) {
    addUnit("neutral_shagohod", kMiddle, Side::neutral);
    const Unit& first = addDummy(kMiddle + Vec2(100, 0), Side::player);
    const Unit& second = addDummy(kMiddle + Vec2(-200, 0), Side::opponent);
    ASSERT_TRUE(stepUntil([&] { return lossOf(first) > 0; }));
    // No step passes between the two readings, so equal losses mean that one blow hit both. The
    // walker is neutral and therefore harms both sides.
    EXPECT_EQ(lossOf(second), lossOf(first));
}

TEST_F(Attacks, TheTeslaPicksAnewEveryCycleAndItsLightningGoesOut) {
    Unit& tesla = addUnit("turret_tesla", kMiddle, Side::player);
    const Unit& near = addDummy(kMiddle + Vec2(100, 0));
    const Unit& far = addDummy(kMiddle + Vec2(-250, 0));
    {
        // A draw of 1 picks the far dummy. The block ends this script before the draw of 0 further
        // down takes over and picks the near one.
        const ScriptedDraws draws{1};
        ASSERT_TRUE(stepUntil([&] { return inWorld<LightingTeslaView>(); }));
    }
    // Read before time passes again, because the bolt leaves the world within the next cycle.
    const engine::Node& bolt = *inWorld<LightingTeslaView>();
    // The middle of the bolt's right edge is its tip, which ends 35 above the target's position.
    const Vec2 tip = bolt.toWorldSpace({bolt.getContentSize().width, bolt.getContentSize().height / 2});
    EXPECT_THAT(tip, IsNear(far.getPosition() + Vec2(0, 35), 0.5f));
    EXPECT_EQ(lossOf(near), 0);

    const ScriptedDraws draws{0};
    // Time for one more shot and for its lightning to fade. Equal losses then mean that each dummy
    // was hit once.
    pass(tesla.getData()->attack_rate + 0.6f);
    EXPECT_EQ(lossOf(near), lossOf(far));
    EXPECT_EQ(countEffects(), 0u);
}

TEST_F(Attacks, AMineArmsBlowsUpOnceAndGoes) {
    const Unit& first = addDummy(kMiddle + Vec2(60, 0));
    const Unit& second = addDummy(kMiddle + Vec2(-120, 0));
    addLoner("ability_mine", kMiddle);
    pass(1);
    // The mine does nothing in its first second, although an enemy is standing 60 away.
    EXPECT_EQ(lossOf(first), 0);

    pass(5);
    EXPECT_EQ(lossOf(first), record("ability_mine")->damage);
    // The blast does not weaken with distance: 120 away costs as much as 60. A loss of exactly one
    // damage also shows that it went off once.
    EXPECT_EQ(lossOf(second), lossOf(first));
    EXPECT_TRUE(unitsNamed("ability_mine", Side::player).empty());
}

TEST_F(Attacks, StrikesWarnFireAllTheirShotsAndLeaveNothingBehind) {
    for (const std::string name : {"ability_dynamite", "ability_helicopter", "ability_airstrike"}) {
        SCOPED_TRACE(name);
        start();
        // Every draw is one half, so the bombs do not scatter and the enemy 80 away is hit by each
        // of them.
        const ScriptedDraws everyBombInTheMiddle{ScriptedDraws::fraction(0.5)};
        const Unit& enemy = addDummy(kMiddle + Vec2(80, 0));
        const Unit& ally = addDummy(kMiddle, Side::player);
        addUnit(name, kMiddle, Side::player);
        pass(1);
        // After a second only the warning on the ground is there, and nobody has been hurt.
        EXPECT_EQ(view().ground->getChildren().size(), 1u);
        EXPECT_EQ(lossOf(enemy), 0);

        pass(9);
        // The full number of shots must land, each with its full damage.
        EXPECT_EQ(lossOf(enemy), record(name)->damage * record(name)->shoot_count);
        EXPECT_EQ(lossOf(ally), 0);
        EXPECT_TRUE(unitsNamed(name, Side::player).empty());
        EXPECT_EQ(countEffects(), 0u);
    }
}

TEST_F(Attacks, ABombExplodesAfterItsAirstrikeIsGone) {
    const ScriptedDraws draws{ScriptedDraws::fraction(0.5)};
    const Unit& enemy = addDummy(kMiddle);
    Unit& airstrike = addUnit("ability_airstrike", kMiddle, Side::player);
    // Held weakly, because a shared pointer here would keep the attack alive and the test would
    // prove nothing.
    const std::weak_ptr attack = airstrike.getComponentAttack();
    ASSERT_TRUE(stepUntil([&] { return countEffects() == 2; }));
    battle().deleteUnit(&airstrike);
    // Lets the deletion take effect before the check that the attack is really gone.
    step(2);
    ASSERT_TRUE(attack.expired());

    pass(1);
    // One bomb was on its way when the airstrike was deleted, so the loss is a single damage and
    // not the whole series.
    EXPECT_EQ(lossOf(enemy), record("ability_airstrike")->damage);
}

class HeroSkills : public support::ComponentsTest {
public:
    static const zr::DataSkillActive& skillOf(const Unit& hero, int index) {
        return hero.getData()->active_skills.at(index);
    }
    // The skill's value at level 0, the level that applies to a hero whose owner has no card for
    // it.
    static float base(const Unit& hero, int index, Parameter which) {
        return skillOf(hero, index).get_parameter(which, 0);
    }

    static bool isActive(const Unit& hero, int index) {
        return hero.findComponent<ComponentAttackHeroSkills>()->skillActivated(index);
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    static void useToTheEnd(Unit& hero, int index) {
        hero.dispatch(ComponentEventIndex(index));
        ASSERT_TRUE(stepUntil([&] { return !isActive(hero, index); }));
    }
};

TEST_F(HeroSkills, ASkillStopsTheHeroSurvivesAZeroStepAndEndsWithItsDuration) {
    Unit& hero = addUnit("hero_gregory", kMiddle, Side::opponent);
    // The order comes before the skill, so the unchanged position further down shows that the
    // skill stopped the hero.
    battle().requestMoveSquad(hero.getSquadId(), {2000, 700});
    const zr::DataSkillActive* announced = nullptr;
    hero.observerSkillActivated.add(this, [&](const zr::DataSkillActive* skill) { announced = skill; });

    hero.dispatch(ComponentEventIndex(0));
    // A step of zero length straight after the start must not end the skill.
    battle().updateLogic(0);
    pass(skillOf(hero, 0).duration - 0.1f);
    EXPECT_TRUE(isActive(hero, 0));
    EXPECT_TRUE(partOf(hero, "skill_marker").isVisible());
    EXPECT_EQ(announced, &skillOf(hero, 0));
    EXPECT_EQ(hero.getPosition(), kMiddle);

    // From 0.1 before the end of the duration to 0.1 after it. The hero is then idle, so the
    // earlier order is not taken up again.
    pass(0.2f);
    EXPECT_FALSE(isActive(hero, 0));
    EXPECT_FALSE(partOf(hero, "skill_marker").isVisible());
    EXPECT_EQ(stateOf(hero), State::idle);
}

TEST_F(HeroSkills, EachHeroUsesItsOwnersTraining) {
    const zr::DataUnit* data = record("hero_commander");
    // Taking off the hero's plain damage leaves what the skill adds at its owner's level.
    const auto damageOf = [&](Side side) {
        return addUnit(data->name, kMiddle, side).getComponentAttack()->createEventDamage(0).damage - data->damage;
    };
    const auto atLevel = [&](int level) { return data->active_skills[0].get_parameter(Parameter::damage, level); };
    USER()->system_cards->find_card(data)->skills[0]->level = 3;
    OPPONENT()->system_cards->find_card(data)->skills[0]->level = 1;
    // If both levels gave the same damage, the checks below could not tell the owners apart.
    ASSERT_NE(atLevel(1), atLevel(3));

    EXPECT_EQ(damageOf(Side::player), atLevel(3));
    EXPECT_EQ(damageOf(Side::opponent), atLevel(1));
    // Without a card the hero still fights, with the skill at level 0.
    OPPONENT()->system_cards->units.erase(data->name);
    EXPECT_EQ(damageOf(Side::opponent), atLevel(0));
}

TEST_F(HeroSkills, TheCommandersGrenadeHitsAllAroundHim) {
    Unit& hero = addUnit("hero_commander", kMiddle, Side::player);
    const Unit& left = addDummy(kMiddle + Vec2(-200, 0));
    const Unit& right = addDummy(kMiddle + Vec2(150, 0));
    useToTheEnd(hero, 0);
    // The skill's damage comes on top of the hero's own, and at 200 it is the same as at 150.
    EXPECT_EQ(lossOf(left), hero.getData()->damage + base(hero, 0, Parameter::damage));
    EXPECT_EQ(lossOf(right), lossOf(left));
}

TEST_F(HeroSkills, TheCommandersRocketsSpreadOverTheEnemiesAndHealHim) {
    Unit& hero = addUnit("hero_commander", kMiddle, Side::player);
    // Starts from a known figure, so that the healing can be read from the final health. It must
    // exceed five times the skill's healing value.
    setHealth(hero, 100);
    const Unit& left = addDummy(kMiddle + Vec2(-250, 0));
    const Unit& right = addDummy(kMiddle + Vec2(200, 0));
    useToTheEnd(hero, 1);
    EXPECT_GT(lossOf(left), 0);
    EXPECT_GT(lossOf(right), 0);
    EXPECT_GT(healthOf(hero), 100 + 5 * base(hero, 1, Parameter::healing));
}

TEST_F(HeroSkills, ElizabethsAimedShotPiercesAShieldAndPaysForTheKill) {
    Unit& hero = addUnit("hero_elizabeth", kMiddle, Side::player);
    Unit& victim = addLoner("soldier_jetpack", kMiddle + Vec2(0, 260), Side::opponent);
    // A shield of 1000 would swallow an ordinary hit, so a death here shows that the shot went
    // past it.
    victim.getComponentShield()->setShield(1000);
    const int energy = model().getEnergy(Side::player);
    hero.dispatch(ComponentEventIndex(0));
    step(3);
    // The victim stands straight above her, which calls for the upward clip.
    EXPECT_EQ(clipOf(hero, "skin_up"), "krit_up");

    pass(skillOf(hero, 0).attack_shoot_prepare + 0.1f);
    EXPECT_LE(healthOf(victim), 0);
    EXPECT_EQ(model().getEnergy(Side::player), energy + base(hero, 0, Parameter::generate_energy_on_murder));
}

TEST_F(HeroSkills, ElizabethsPulseShieldsHerAndSlowsTheEnemy) {
    Unit& hero = addUnit("hero_elizabeth", kMiddle, Side::player);
    Unit& dummy = addDummy(kMiddle + Vec2(150, 0));
    // Listening has to begin before the skill is used, or the event would be missed.
    const auto& log = listenTo(dummy);
    useToTheEnd(hero, 1);
    EXPECT_EQ(hero.getComponentShield()->getCurrentShield(), base(hero, 1, Parameter::shield));
    EXPECT_EQ(log.count(ComponentEvent::freezing_started), 1);
}

TEST_F(HeroSkills, GregoryHealsTheSquadsNearHim) {
    // Switched off before the tanks are added, so that any health they gain comes from the hero.
    setParameter(Side::player, "soldier_siegetank", Parameter::health_regeneration_value, 0);
    Unit& hero = addUnit("hero_gregory", kMiddle, Side::player);
    const Unit& near = addUnit("soldier_siegetank", kMiddle + Vec2(200, 0), Side::player);
    const Unit& far = addUnit("soldier_siegetank", kMiddle + Vec2(600, 0), Side::player);
    setHealth(near, 100);
    setHealth(far, 100);
    useToTheEnd(hero, 0);
    pass(1);
    // Three portions of healing arrive at 200 from the hero, and none at 600.
    EXPECT_NEAR(healthOf(near), 100 + 3 * base(hero, 0, Parameter::healing_mass), 2);
    EXPECT_EQ(healthOf(far), 100);
}

TEST_F(HeroSkills, GregorysShellPoisons) {
    Unit& hero = addUnit("hero_gregory", kMiddle, Side::player);
    const Unit& dummy = addDummy(kMiddle + Vec2(200, 0));
    useToTheEnd(hero, 1);
    // Sends the hero away so that his ordinary shots do not add to the loss. Nine seconds then let
    // the poison run out.
    battle().requestMoveSquad(hero.getSquadId(), {100, 700});
    pass(9);
    // Poison is a rate times a duration: 10 over 5 seconds would add 50 to the one direct hit.
    const float poison =
        base(hero, 1, Parameter::damage_over_time) * base(hero, 1, Parameter::damage_over_time_duration);
    EXPECT_NEAR(lossOf(dummy), record("hero_gregory")->damage + poison, 1);
}

} // namespace

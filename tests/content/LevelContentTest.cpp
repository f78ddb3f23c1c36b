/*
 * Plays shipped levels in simulated battles and checks their maps, placements and balance. The
 * fixture reads the level's XML for what is asked of the file itself, while the tests start
 * battles from the same area number and examine the model. Helpers run a check once per variant or
 * bot battle, each time in a newly started battle, and add a trace that names the failing one.
 * Rules for all areas, for the contested ones and for the training area sit in three suites, each
 * with its own range of areas.
 */
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/UnitPicking.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleTest.h"
#include "toolkit/layout/xmlLoader.h"

namespace {

/// Holds every shipped level, in each of its variants, to the rules of docs/levels.md.
class LevelContentTest : public support::BattleTest, public testing::WithParamInterface<int> {
protected:
    // The node is only a handle into _document and is valid as long as the fixture keeps that
    // document.
    pugi::xml_node level() const { return _document->document_element(); }

    // A level that lists no variants still counts as one, so the checks run once, with variant 0.
    int countVariants() const {
        const auto variants = level().child("variants").children();
        return std::max(1, static_cast<int>(std::distance(variants.begin(), variants.end())));
    }

    // A fatal assertion inside the check leaves only that call of the lambda, so the variants
    // after it are still checked.
    void forEachVariant(const std::function<void()>& check) {
        for (int variant = 0; variant < countVariants(); ++variant) {
            SCOPED_TRACE("variant " + std::to_string(variant));
            start(configure(GetParam(), true, variant));
            check();
        }
    }

    void forEachBotBattle(const std::function<void()>& check) {
        for (const auto& battle : everyBotBattle(GetParam())) {
            SCOPED_TRACE("variant " + std::to_string(battle->variant) + ", " + battle->left_side + " on the left");
            start(battle);
            check();
        }
    }

    /// The length of the way on foot; infinite without one.
    float walk(Vec2 from, Vec2 to) const {
        const auto path = model()._map.buildPath(from, to);
        // A path of fewer than two points means no way, and the loop then adds nothing to the
        // infinity. The points (0,0), (3,4), (3,10) give 5 + 6 = 11.
        float length = path.size() < 2 ? INFINITY : 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            length += path[i].distance(path[i - 1]);
        return length;
    }

    Vec2 campOf(Side side) const { return model().getCamp(side)->getPosition(); }

    /// The player's first.
    Unit& barracks() const {
        // A fatal assertion can't be used in a function that returns a value. Without a barracks,
        // at(0) throws and ends the test instead.
        const auto all = unitsNamed("turret_barracks", Side::player);
        EXPECT_FALSE(all.empty());
        return *all.at(0);
    }

    /// Whether a tap somewhere on that rectangle of the world would select a squad.
    bool isTapTakenBySquad(const engine::Transform& toWorld, engine::Rect area) const {
        // Tries a grid of 11 by 11 points, edges included: on a rectangle 200 wide the taps are 20
        // apart. A squad that could be hit only between those points goes unnoticed.
        constexpr int kSteps = 10;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const Vec2 local = area.origin + Vec2(area.size.width * i, area.size.height * j) / kSteps;
                if (pickNearestSquad(model(), toWorld.apply(local)))
                    return true;
            }
        }
        return false;
    }

    /// What a tap on a free slot or on the barracks' body would select in place of its menu.
    void expectBuildingsTappable() const {
        // The select box is passed with the identity transform, as it is already in world
        // coordinates. A slot's rectangle starts at its own origin and needs the slot's transform.
        EXPECT_FALSE(isTapTakenBySquad({}, selectBoxOf(barracks()))) << "a tap on the barracks";
        for (const auto& slot : model()._turretSlots) {
            if (slot->getSide() == Side::player && slot->isActive()) {
                EXPECT_FALSE(isTapTakenBySquad(slot->getNodeToParentTransform(), {{}, slot->getContentSize()}))
                    << "a tap on the slot at " << testing::PrintToString(slot->getPosition());
            }
        }
    }

    // True of a squad without members too, so callers first make sure that the squad exists.
    bool isIdle(int squadId) const {
        return std::ranges::all_of(model().getSquad(squadId), [](const auto& member) {
            return member->getComponentController()->getState() == ComponentController::State::idle;
        });
    }

    /// In the order of their ids.
    std::vector<std::string> unitsOf(Side side) const {
        std::vector<std::string> names;
        for (const auto& [id, unit] : model()._units.ids) {
            if (unit->getSide() == side)
                names.push_back(unit->getName());
        }
        return names;
    }

    // Builds a second map of the same size from the polygons not marked dynamic, so that a point
    // inside a dynamic one doesn't count as blocked.
    bool isInLevelBlock(Vec2 point) const {
        pathfinder::Map blocks = {model()._map.getWidth(), model()._map.getHeight()};
        for (const auto& polygon : model()._map.getPoligons()) {
            if (!polygon.dynamic)
                blocks.addPoligon(polygon);
        }
        return blocks.pointInAnyPolygon(point);
    }

private:
    std::shared_ptr<pugi::xml_document> _document =
        xmlLoader::loadDoc(ClientTest::record<zr::DataAreaInfo>(toStr(GetParam()))->pathToXml);
};

TEST_P(LevelContentTest, TheMapIsSoundAndAsLargeAsItsBackground) {
    EXPECT_STREQ(level().last_child().name(), "map") << "camps and slots would get no way points";
    EXPECT_EQ(level().select_nodes("//map").size(), 1u);
    start(configure(GetParam()));
    const pathfinder::Map& map = model()._map;

    EXPECT_LE(map.getWayPoints().size(), 150u);
    for (const auto& [dynamic, points] : map.getPoligons()) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The cross product of two successive edges is zero when three points lie in line or
            // two coincide. (0,0), (10,0), (20,0) gives 0 and fails; with (20,5) as the third
            // point it gives 50. The modulo carries the check over the closing edge.
            const Vec2 corner = points[(i + 1) % points.size()];
            EXPECT_NE((corner - points[i]).cross(points[(i + 2) % points.size()] - corner), 0)
                << "no corner at " << testing::PrintToString(corner);
        }
    }
    const auto background = xmlLoader::load_node(model()._background);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getContentSize(), engine::Size(map.getWidth(), map.getHeight()));
}

TEST_P(LevelContentTest, EverythingStandsOnOpenGroundThatBothSidesCanReach) {
    forEachVariant([&] {
        ASSERT_EQ(model()._camps.size(), 2u);
        EXPECT_GT(weightedDistance(campOf(Side::player), campOf(Side::opponent)), 1500);
        // Gathers the spamer positions, the units and the doors in one list, so that the loop at
        // the end holds them all to the same two rules.
        std::vector<Vec2> places = model()._spamers.positions;
        EXPECT_TRUE(places.empty() || model()._spamers.frequence > 0);
        // The limit applies to the health after the increase: 20000 times 1.5 is 30000 and fits,
        // 20000 times 2 is 40000 and doesn't.
        for (const auto& unit : model()._units.items) {
            places.push_back(unit->getPosition());
            // The state table carries healths in sixteen bits.
            EXPECT_TRUE(!unit->getComponentHealth() ||
                        healthOf(*unit) * unit->getData()->veteran_health_increase < 32768);
        }
        // Where a barracks built on any slot would put its recruits.
        const Vec2 door = barracks().findComponent<ComponentBarracks>()->getOffset();
        for (const auto& slot : model()._turretSlots)
            places.push_back(slot->getPosition() + door);

        // The upper bound on the walk also rejects a place that can't be reached, for which walk()
        // returns infinity.
        for (const Vec2 place : places) {
            EXPECT_FALSE(isInLevelBlock(place)) << testing::PrintToString(place);
            for (const Side side : {Side::player, Side::opponent})
                EXPECT_LT(walk(campOf(side), place), 5000) << testing::PrintToString(place);
        }
    });
}

TEST_P(LevelContentTest, RecruitsLeftWhereTheyMusterKeepTheSlotsAndTheBarracksTappable) {
    // Recruits are never moved away, so each round checks the buildings with one more squad
    // standing about than the round before.
    forEachBotBattle([&] {
        expectBuildingsTappable();
        Unit& door = barracks();
        // As many as the largest army of a contested area; they fill the first round of places about the door.
        constexpr int kMostLeftStanding = 8;
        // Stops early when the player's free leadership no longer pays for another gunner, so
        // fewer than eight may be tried.
        for (int recruits = 0; recruits < kMostLeftStanding &&
                               model().getFreeLeadershipPoints(Side::player) >= record("soldier_gunner")->leadership;
             ++recruits) {
            battle().requestRecruitUnit(Side::player, &door, "soldier_gunner");
            // The squad's id is taken from the barracks' timer before the battle steps on, because
            // the squad itself doesn't exist yet. If the request started no timer, at() throws.
            const int squad = model()._recruitTimers.at(door.getID()).squadId;
            ASSERT_TRUE(stepUntil([&] { return model().hasSquad(squad) && isIdle(squad); }, 30));
            SCOPED_TRACE(testing::Message()
                         << "recruit at " << testing::PrintToString(battle().getSquadPosition(squad)));
            for (const auto& member : model().getSquad(squad))
                EXPECT_FALSE(isInLevelBlock(member->getPosition())) << testing::PrintToString(member->getPosition());
            expectBuildingsTappable();
        }
    });
}

TEST_P(LevelContentTest, NobodyComesUnderFireWithoutMoving) {
    forEachVariant([&] {
        // The count starts anew for each variant, so a hit is reported under the variant in which
        // it fell.
        int hits = 0;
        model().observerUnitDamaged.add(this, [&](auto&&...) { ++hits; });
        pass(5);
        EXPECT_EQ(hits, 0);
    });
}

// Being a suite of its own, it runs only the tests written for it and doesn't repeat the inherited
// ones.
class ContestedLevelTest : public LevelContentTest {};

TEST_P(ContestedLevelTest, BothSidesStartAlikeAndAsFarFromThePoints) {
    forEachVariant([&] {
        // A recording is replayed for the other side by swapping the ids.
        EXPECT_EQ(unitsOf(Side::player), unitsOf(Side::opponent));
        // Sums, for each name of a capturable unit, how much longer the opponent's walk is than
        // the player's. Two mirrored points with +600 and -600 cancel out to 0, but points of
        // different names can't make up for each other.
        std::map<std::string, float> advantage;
        for (const auto& unit : model()._units.items) {
            if (unit->getComponentCaptured()) {
                advantage[unit->getName()] +=
                    walk(campOf(Side::opponent), unit->getPosition()) - walk(campOf(Side::player), unit->getPosition());
            }
        }
        // Each() also holds for an empty map, so a level without capturable units has to be caught
        // here.
        EXPECT_FALSE(advantage.empty());
        EXPECT_THAT(advantage, testing::Each(testing::Pair(testing::_, testing::FloatNear(0, 150))));
    });
    // The model is still that of the last variant started above.
    EXPECT_GT(model()._duration, 0);
    EXPECT_TRUE(level().child("ai").child("scenarios").first_child()) << "the bot would be idle";
}

class TrainingLevelTest : public LevelContentTest {};

// What the tutorial points at has to be there: a barracks and one slot to build on, both the player's; no hero.
TEST_P(TrainingLevelTest, OnlyThePlayerRecruitsAndHasASlotToShow) {
    start(configure(GetParam()));
    EXPECT_EQ(countVariants(), 1);
    EXPECT_EQ(unitsNamed("turret_barracks", Side::player).size(), 1u);
    EXPECT_TRUE(unitsNamed("turret_barracks", Side::opponent).empty());
    const auto empty = [](const auto& slot) { return !slot->getUnit(); };
    // Fatal, because the next search is dereferenced without a check and relies on there being
    // such a slot.
    ASSERT_EQ(std::ranges::count_if(model()._turretSlots, empty), 1);
    EXPECT_EQ(std::ranges::find_if(model()._turretSlots, empty)->get()->getSide(), Side::player);
    EXPECT_TRUE(model()._heroes.empty());
    // The clock is there to be pointed at; only a destroyed camp ends the training.
    EXPECT_GT(model()._duration, 0);
    EXPECT_EQ(model()._defeatConditions.size(), 1u);
}

// The end of a range is excluded: these are areas 0 to 4, and the contested ones 1 to 4. Area 0 is
// held to the general rules and to those of the training.
INSTANTIATE_TEST_SUITE_P(Area, LevelContentTest, testing::Range(0, 5));
INSTANTIATE_TEST_SUITE_P(Area, ContestedLevelTest, testing::Range(1, 5));
INSTANTIATE_TEST_SUITE_P(Area, TrainingLevelTest, testing::Values(0));

} // namespace

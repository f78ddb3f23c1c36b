/*
 * Loads levels from XML and checks what the model holds afterwards: camps, slots, heroes, blocked
 * ground, object ids, macros and the chosen variant. The master and the other client each call
 * themselves the player, so the same level is loaded from both points of view and compared through
 * census(). A new start replaces the battle of the one before, which is why results are copied out
 * first.
 */
#include "core/runtime/Exception.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleTest.h"
#include "toolkit/layout/xmlLoader.h"

namespace {

class LevelLoadingTest : public support::BattleTest {
protected:
    /// By id, with the side as the master names it.
    std::map<int, std::pair<std::string, Side>> census() const {
        std::map<int, std::pair<std::string, Side>> units;
        // Both clients see themselves as the player, so the one that is not the master has its
        // sides swapped before comparing.
        for (const auto& [id, unit] : model()._units.ids)
            units[id] = {unit->getName(), model().isMaster() ? unit->getSide() : oppositionOf(unit->getSide())};
        return units;
    }
};

TEST_F(LevelLoadingTest, CampsComeWithTheirSlotsBuildingsAndHeroes) {
    start(kCampsLevel);

    const Camp& camp = *model().getCamp(Side::opponent);
    EXPECT_EQ(camp.getPosition(), Vec2(2432, 700));
    EXPECT_EQ(healthOf(camp), 3000);
    EXPECT_EQ(hero(Side::opponent).getPosition(), Vec2(2232, 700));
    ASSERT_EQ(model()._turretSlots.size(), 4u);
    EXPECT_EQ(model()._turretSlots[0]->getUnit(), unitsNamed("turret_barracks", Side::player).at(0));
    EXPECT_TRUE(model()._turretSlots[1]->isActive());
    EXPECT_FALSE(model()._turretSlots[3]->isActive());
    // The ground under a camp and under a slot counts as blocked.
    EXPECT_TRUE(model()._map.pointInAnyPolygon(camp.getPosition()));
    EXPECT_TRUE(model()._map.pointInAnyPolygon(model()._turretSlots[3]->getPosition()));
    EXPECT_FALSE(model().getAbilityInfo(Side::player, "ability_mine").canUse());

    start(kCampsLevel, 0);
    EXPECT_TRUE(model()._heroes.empty());
}

TEST_F(LevelLoadingTest, BothClientsNumberTheSameObjectsAlikeWhoeverIsTheMasterLater) {
    start(kCampsLevel, 1, true);
    addSquad("soldier_scout", {900, 700}, Side::player);
    addSquad("neutral_spider", {1300, 200}, Side::neutral);
    const auto onMaster = census();
    // Ids follow the master's view of the sides: the master's own camp is 10001, and the other
    // client's own camp is 20001.
    EXPECT_EQ(model().getCamp(Side::player)->getID(), 10001);

    start(kCampsLevel, 1, false);
    // The flag is raised just while the squads are added, so that they are numbered as on the
    // master. It must be down again before census(), which swaps the sides by it. The scouts
    // belong to the opponent here because the master's player is this client's opponent.
    model()._areaConfiguration->master = true;
    addSquad("soldier_scout", {900, 700}, Side::opponent);
    addSquad("neutral_spider", {1300, 200}, Side::neutral);
    model()._areaConfiguration->master = false;
    EXPECT_EQ(census(), onMaster);
    EXPECT_EQ(model().getCamp(Side::player)->getID(), 20001);
}

TEST_F(LevelLoadingTest, OnlyTheChosenVariantIsLoaded) {
    writeLevel(1, R"(<level>
        <variants>
          <a><units><unit name="soldier_gunner" side="player" pos="100x100"/></units></a>
          <b>
            <units><unit name="soldier_melee" side="@{side_right}" pos="1000x500" macros="guard"/></units>
            <visual><sky value="dusk"/></visual>
          </b>
        </variants>
        <map size="2000x1000"><blocks><block>10x10,90x10,50x90</block></blocks></map>
      </level>)");

    // The last argument picks the variant counting from zero, so 1 means the second one, and 2 is
    // out of range further down.
    start(configure(1, true, 1));

    // Three units are the melee squad alone, without the gunners of the first variant. Its first
    // member stands 35 to the left of the squad's point, while the macro keeps the point itself.
    ASSERT_EQ(model()._units.items.size(), 3u);
    EXPECT_THAT(model()._units.items[0]->getPosition(), support::IsNear(Vec2(965, 500), 0.01f));
    EXPECT_EQ(strToPoint(xmlLoader::macros::get("guard_pos")), Vec2(1000, 500));
    EXPECT_EQ(xmlLoader::macros::get("sky"), "dusk");
    EXPECT_EQ(model()._duration, 180);
    EXPECT_TRUE(model()._map.pointInAnyPolygon({50, 30}));
    // The map is 2000 wide, so a point just past its edge counts as blocked without any block
    // there.
    EXPECT_TRUE(model()._map.pointInAnyPolygon({2001, 500}));
    EXPECT_THROW(start(configure(1, true, 2)), std::out_of_range);
    EXPECT_THROW(start("<level><weather/></level>"), Exception);
}

} // namespace

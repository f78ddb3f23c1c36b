/*
 * Runs a battle on the full battle scene with a recording controller, and gives tests shortcuts to
 * change units, tap the field and look up nodes. One `start` writes a level and its background
 * into the test's folder, then goes on to the other, which builds the parameter cache, the
 * controller and the scene in that order. The helpers that use the battle or its scene need a
 * `start` first. The destructor compares how the battle ended with `expectsException`.
 */
#include "support/battle/BattleSceneTest.h"

#include "engine/widgets/Text.h"
#include "scenes/battle/Registration.h"
#include "toolkit/nodes/RequiredParts.h"

namespace support {

namespace {

// Left open inside `camps`: `start` appends the further camps and then the closing tags.
constexpr const char* kLevelUpToCamps = R"(
    <level background="ground.xml" time="180" energy="500" energy_max="900" leadership="30">
      <map size="4000x2000"/>
      <camps>
        <camp side="player" pos="500x1000" health="1000" hero_position="250x0">
          <turret_slots><turret pos="0x250"><unit name="turret_barracks"/></turret><turret pos="0x-250"/></turret_slots>
        </camp>
        <camp side="opponent" pos="3500x1000" health="1000" hero_position="-250x0"/>)";

} // namespace

BattleSceneTest::BattleSceneTest() {
    registerBattleNodes();
    OPPONENT()->id = 2;
}

BattleSceneTest::~BattleSceneTest() {
    // A battle that never started or has no result counts as one without an exception, so the
    // check then fails if `expectsException` is set.
    EXPECT_EQ(_battle && _battle->result && _battle->result->second == "by_opponent_leave", expectsException)
        << "whether a frame of the battle threw";
}

void BattleSceneTest::start(int area, const std::string& moreCamps) {
    folder.write("ground.xml", R"(<node type="sprite" image="square.png" size="4000x2000" color="E0C08C"/>)");
    writeLevel(area, kLevelUpToCamps + moreCamps + "</camps></level>");
    start(configure(area));
}

void BattleSceneTest::start(const IntrusivePtr<zr::AreaConfiguration>& area) {
    UnitParametersCache::shared().buildCache();
    _kept = std::make_shared<RecordingController>(std::make_shared<BattleModel>());
    _battle = _kept.get();
    const auto battleScene = make_intrusive<BattleScene>();
    battleScene->init(area, _kept);
    run(battleScene);
    step(2);
}

int BattleSceneTest::addSquad(Vec2 point, Side side, const std::string& name) const {
    return _battle->createSquad(name, point, side);
}

void BattleSceneTest::setEnergy(int energy) const {
    // changeEnergy gets a difference: with 500 in hand, a wish for 200 passes -300.
    model().changeEnergy(Side::player, static_cast<float>(energy - model().getEnergy(Side::player)), false);
}

void BattleSceneTest::hurt(const Unit& unit, float healthLeft) {
    ComponentHealth& health = *unit.getComponentHealth();
    // Taken before the health is overwritten: from 100 down to 30, the observers hear of 70.
    const float damage = health.getCurrentHealth() - healthLeft;
    health.setCurrentHealth(healthLeft);
    health.observerDamaged.notify(&health, damage);
}

void BattleSceneTest::tapField(Vec2 point) {
    pass(0.75f);
    // Converted after the wait, so that the tap uses the view as it stands by then.
    tap(onScreen(point));
}

std::string BattleSceneTest::textOf(const std::string& name, engine::Node& root) {
    return partNamed<engine::Text>(&root, name).getString();
}

int BattleSceneTest::countShown(const std::string& name) {
    int count = 0;
    scene().forEachInDrawOrder([&](engine::Node& node) { count += node.getName() == name && node.isShown(); });
    return count;
}

} // namespace support

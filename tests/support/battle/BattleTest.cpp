/*
 * Sets up battles between two users and gives tests the means to fill and inspect them. The
 * constructor fixes the random seed, registers the views and sets an opponent; `start` then
 * replaces the running view with a new one around a fresh model and recording controller.
 * Everything that reaches for the battle, model or view needs a `start` first, because the
 * pointers are null until then. Level texts go into the test's folder under the path that the
 * area's record names.
 */
#include "support/battle/BattleTest.h"

#include "core/runtime/Random.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Registration.h"
#include "toolkit/layout/xmlLoader.h"

namespace support {

void RecordingController::commandBattleFinished(Side side, const std::string& type) {
    // Checked before the call goes on to the base class, so a finish reported for a battle already
    // marked as finished leaves the earlier result alone.
    if (!_model->_finished)
        result = {side, type};
    BattleController::commandBattleFinished(side, type);
}

BattleTest::BattleTest() {
    Random::fixSeed(1);
    registerBattleViewes();
    const auto opponent = make_intrusive<zr::ModelUser>();
    opponent->initialize(kStartTime, "Opponent");
    MODEL().setOpponent(opponent);
}

BattleTest::~BattleTest() {
    // Runs before this class's members and its base are destroyed, so the nodes are taken off
    // while those still stand.
    scene().removeAllChildren();
}

IntrusivePtr<zr::AreaConfiguration> BattleTest::configure(int area, bool master, int variant) {
    auto configuration = make_intrusive<zr::AreaConfiguration>();
    configuration->index = area;
    configuration->variant = variant;
    configuration->master = master;
    // Sides are named as the local user sees them: with `master` false, the left is the opponent's
    // and the right is the player's.
    configuration->left_side = toStr(master ? Side::player : Side::opponent);
    configuration->right_side = toStr(master ? Side::opponent : Side::player);
    return configuration;
}

IntrusivePtr<zr::AreaConfiguration> BattleTest::configureAgainstBot(int area, int variant, Side left) {
    // Only the sides change with `left`; `master` stays true even when the player stands on the
    // right.
    auto configuration = configure(area, true, variant);
    configuration->left_side = toStr(left);
    configuration->right_side = toStr(oppositionOf(left));
    return configuration;
}

std::vector<IntrusivePtr<zr::AreaConfiguration>> BattleTest::everyBotBattle(int area) {
    const auto& info = *ClientTest::record<zr::DataAreaInfo>(toStr(area));
    const auto variants = xmlLoader::loadDoc(info.pathToXml)->document_element().child("variants").children();
    std::vector<Side> lefts{Side::player};
    if (info.can_switch_side)
        lefts.push_back(Side::opponent);
    std::vector<IntrusivePtr<zr::AreaConfiguration>> battles;
    // A file without variants gives a distance of 0 and still yields one battle, as variant 0.
    // Three variants on an area that can switch sides yield six, both sides of one variant before
    // the next.
    for (long variant = 0; variant < std::max(1L, std::distance(variants.begin(), variants.end())); ++variant) {
        for (const Side left : lefts)
            battles.push_back(configureAgainstBot(area, static_cast<int>(variant), left));
    }
    return battles;
}

void BattleTest::writeLevel(int area, std::string_view level) const {
    folder.write(zr::DataStorage::shared().get<zr::DataAreaInfo>(toStr(area))->pathToXml, level);
}

void BattleTest::start(std::string_view level, int area, bool master) {
    writeLevel(area, level);
    start(configure(area, master));
}

void BattleTest::start(const IntrusivePtr<zr::AreaConfiguration>& area) {
    // `_view` is cleared before the old view leaves the scene, so it never names a removed view.
    if (_view)
        std::exchange(_view, nullptr)->removeFromParent();
    const auto recording = std::make_shared<RecordingController>(std::make_shared<BattleModel>());
    // This pointer doesn't own the controller; `_view` keeps it alive through the view's own
    // shared pointer.
    _battle = recording.get();
    _view = &showBattle(recording, area);
}

BareBattleView& BattleTest::showBattle(std::shared_ptr<BattleController> controller,
                                       const IntrusivePtr<zr::AreaConfiguration>& area) {
    // Built before the view loads its level. Overrides from `setParameter` therefore belong after
    // the start.
    UnitParametersCache::shared().buildCache();
    return add<BareBattleView>(std::move(controller), area);
}

const zr::DataUnit* BattleTest::record(const std::string& name) {
    return unitRecord(name);
}

void BattleTest::setParameter(Side side, const std::string& unit, Parameter parameter, float value) {
    UnitParametersCache::shared().set(side, record(unit), parameter, value);
}

int BattleTest::addSquad(const std::string& name, Vec2 position, Side side) const {
    return battle().createSquad(name, position, side);
}

Unit& BattleTest::addUnit(const std::string& name, Vec2 position, Side side) const {
    const zr::UnitKind kind = record(name)->kind;
    // Turrets and buildings are created singly; every other kind comes as a squad, whose first
    // member is returned.
    if (kind != zr::UnitKind::turret && kind != zr::UnitKind::building)
        return member(addSquad(name, position, side));
    Unit* unit = battle().createUnit(name, position, side);
    // The view adds the unit to its object layer on this notice.
    model().observerUnitAdded.notify(unit);
    if (const auto& construction = unit->getComponentConstruction())
        construction->instantBuild();
    return *unit;
}

std::vector<Unit*> BattleTest::unitsNamed(const std::string& name, Side side) const {
    std::vector<Unit*> units;
    for (const auto& unit : model()._units.items) {
        if (unit->getData()->name == name && unit->getSide() == side)
            units.push_back(unit.get());
    }
    return units;
}

} // namespace support

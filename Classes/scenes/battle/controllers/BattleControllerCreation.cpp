/*
 * Builds the things a battle starts from or gains later: units, squads, turret slots with their
 * lights, and the ground they block. createSquad calls createUnit for each member, and both draw
 * ids from getId, so the order of creation decides the numbers. Units are registered in the model
 * inside createUnit, while telling observers is left to the callers, once they have finished
 * setting the unit up.
 */
#include "core/runtime/Log.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/SideOwner.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/xmlLoader.h"

using engine::Vec2;

namespace {

// The ground that a turret slot blocks.
constexpr float kSlotRadius = 50;
constexpr int kSlotCorners = 4;
constexpr float kSlotSquash = 0.8f;

/// From a slot towards its camp.
constexpr float kLightDistances[] = {60, 90, 120, 150};

} // namespace

// Units and squads share a counter per side: one for neutrals, one for the founder's opposition,
// one for the rest. With a counter at 10, a squad of three takes 11 and its members 12, 13 and 14.
// An extra or missing creation shifts every later id on that side.
int BattleController::getId(Side side) {
    if (side == Side::neutral)
        return ++_idCounters[2];
    return ++_idCounters[side == oppositionOf(_founder) ? 1 : 0];
}

Unit* BattleController::createUnit(const std::string& name, Vec2 position, Side side, bool invisible,
                                   const std::shared_ptr<ComponentSquad>& squad, Unit* existing) {
    // Set before the load below, so that the layout is read with this side's colour.
    xmlLoader::macros::set("side_color", colorOf(side));
    const std::string& layout = unitsDictionary().unit_xml.at(name);
    const IntrusivePtr<Unit> unit = existing ? existing : engine::make<Unit>();
    unit->setController(shared_from_this());
    unit->setName(name);
    unit->addComponents();
    unit->setComponentSquad(squad);
    unit->getComponentSide()->setSide(side);
    unit->setPosition(position);
    unit->setID(getId(side));
    unit->load(layout);

    _model->addUnit(unit, invisible);
    Log::info(" unit [%d] created %s:%s", unit->getID(), name.c_str(), toStr(side).c_str());
    return unit.get();
}

// A squad_count of zero still gives one member. Members share one ComponentSquad and, if the first
// has a radar, that radar too.
int BattleController::createSquad(const std::string& name, Vec2 position, Side side, bool invisible) {
    const int count = std::max(unitRecord(name)->squad_count, 1);
    const int squadId = getId(side);
    Log::info("squad [%d] created:", squadId);

    const auto squad = std::make_shared<ComponentSquad>();
    BattleModel::Squad members;
    for (const Vec2 offset : formation(kFormationRadius, count, side == Side::opponent ? 180 : 0)) {
        Unit* member = createUnit(name, position + flattened(offset), side, invisible, squad);
        member->setSquadId(squadId);
        if (!members.empty() && members.front()->getComponentRadar())
            member->shareRadar(members.front()->getComponentRadar());
        members.push_back(member);
        _model->observerUnitAdded.notify(member);
    }
    // The squad is added after the loop, so observers hear of its members before the model has the
    // squad.
    _model->addSquad(squadId, std::move(members), invisible);
    return squadId;
}

TurretSlotView* BattleController::createTurretSlot(const std::string& kind, Camp* camp, Vec2 offset, bool active) {
    const auto slot = engine::make<TurretSlotView>();
    slot->load(unitsDictionary().menu_buy_unit.at(kind).path_to_xml);
    slot->setPosition(camp->getPosition() + offset);
    slot->setController(shared_from_this());
    slot->setActive(active);
    _model->_turretSlots.push_back(slot);

    if (slot->useLightToBase()) {
        for (const float distance : kLightDistances) {
            const IntrusivePtr<engine::Node> light = xml::scenesBattleViewes::load_turret_slot_light();
            if (!light)
                break;
            // Steps back from the slot towards the camp. With an offset of (300, 0) the lights
            // stand 240, 210, 180 and 150 from the camp.
            light->setPosition(slot->getPosition() - offset.normalized() * distance);
            _model->_decorations.push_back(light);
            camp->addDecoration(light.get());
        }
    }
    addMapBlockingPolygon(slot->getPosition(), kSlotRadius, kSlotCorners, 1, kSlotSquash);
    return slot.get();
}

// Points are scaled around the origin and then shifted to the centre. The y scale comes on top of
// flattened(), so a turret slot's 0.8 squashes an already flattened shape.
void BattleController::addMapBlockingPolygon(Vec2 centre, float radius, int count, float scaleX, float scaleY) {
    pathfinder::Map::Polygon polygon{.dynamic = true, .points = pointsOnCircle(radius, count)};
    for (Vec2& point : polygon.points)
        point = centre + Vec2(point.x * scaleX, flattened(point).y * scaleY);
    _model->_map.addPoligon(polygon);
}

// Drops just the model's reference; a node that is not in the list is ignored.
void BattleController::removeDecorationFromModel(const engine::Node* node) {
    auto& decorations = _model->_decorations;
    if (const auto found = std::find(decorations.begin(), decorations.end(), node); found != decorations.end())
        decorations.erase(found);
}

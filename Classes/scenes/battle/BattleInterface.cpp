/*
 * Keeps the battle's selection and its widgets in step with the model. Squads are selected by id,
 * while each of their units gets a marker in the world, so the id set and the marker list are
 * filled and emptied together. The gesture handlers call these methods, and the model's news of a
 * removed unit prunes what is selected. `init` has to run before `setController`, which passes the
 * controller on to the marker that `init` loads.
 */
#include "scenes/battle/BattleInterface.h"

#include "app/client/BaseController.h"
#include "core/runtime/Exception.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/UnitPicking.h"
#include "scenes/battle/components/ComponentRadar.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/ui/MoveMarkerNode.h"
#include "scenes/battle/ui/SelectUnitMarker.h"
#include "scenes/battle/viewes/Camp.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/xmlLoader.h"

#include <algorithm>

using engine::Vec2;

namespace {

// Accepts null and units without a radar, so callers need not check either.
void hideRadiusOf(const Unit* unit) {
    if (unit && unit->getComponentRadar())
        unit->getComponentRadar()->hideRadius();
}

} // namespace

BattleInterface::BattleInterface() = default;
BattleInterface::~BattleInterface() = default;

bool BattleInterface::init() {
    if (!LayerExt::init())
        return false;
    setDispatchKeyBack(false);
    listenToTouches();
    _moveMarker = xml::scenesBattleUi::load_move_marker<MoveMarkerNode>();
    // Without the marker the layer refuses to start, since later code uses it unchecked.
    return _moveMarker != nullptr;
}

void BattleInterface::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    _moveMarker->setController(controller);
    _subscriptions.add(model().observerUnitRemoved, this, &BattleInterface::onUnitRemoved);
}

NodeExt::Callback BattleInterface::get_callback_by_description(const std::string& description) {
    if (description == "settings")
        return [this](auto*) { openSettings(); };
    if (description == "exit")
        return [](auto*) { BaseController::shared().runTitleScene(); };
    return LayerExt::get_callback_by_description(description);
}

void BattleInterface::openSettings() {
    // A named local, so that it lasts until the window is loaded and pushed.
    const xmlLoader::BookedDirectory booked(this);
    battleScene().pushLayer(xmlLoader::load_node<engine::Layer>(xml::scenesBattleWindows::SETTINGS), false, false,
                            false);
}

bool BattleInterface::hasSelectedSquad(Vec2 point) const {
    const auto isHit = [point](const IntrusivePtr<Unit>& unit) { return canSelectUnit(*unit, true, point); };
    return std::ranges::any_of(_selectedSquads, [&](int id) {
        // The model is asked first, as an id may be selected without a squad behind it.
        return model().hasSquad(id) && std::ranges::any_of(model().getSquad(id), isHit);
    });
}

void BattleInterface::selectSquad(int squadId) {
    ASSERT(squadId > 0);
    // The insert also filters repeats: a squad already selected gets no second set of markers.
    if (!_selectedSquads.insert(squadId).second || !model().hasSquad(squadId))
        return;
    for (const auto& unit : model().getSquad(squadId)) {
        if (const auto marker = xml::scenesBattleUi::load_select_unit_marker<SelectUnitMarker>()) {
            marker->setUnit(getController(), unit);
            world().addObjectToWorld(marker, SelectUnitMarker::kZOffset);
            _selectionMarkers.push_back(marker);
        }
        model().observerUnitSelected.notify(unit.get());
    }
}

void BattleInterface::selectSquadsInRadius(Vec2 point, float radius) {
    for (const Unit* unit : getController()->getUnitsInRadius(point, radius, Side::player)) {
        // Units that cannot be ordered about are passed over. Several members of one squad may
        // turn up, and `selectSquad` ignores the repeats.
        if (unit->getComponentController() && unit->getComponentMove())
            selectSquad(unit->getSquadId());
    }
}

void BattleInterface::unselectSquads() {
    // Must come first: it finds the units through the ids that are cleared below.
    hideSelectedRadii();
    for (const auto& marker : _selectionMarkers)
        marker->unselect();
    _selectionMarkers.clear();
    _selectedSquads.clear();
}

void BattleInterface::showRadius(Unit* unit) {
    if (const auto& radar = unit->getComponentRadar()) {
        _radiusUnit = unit;
        radar->showRadius();
    }
}

void BattleInterface::hideRadius() {
    hideSelectedRadii();
    hideRadiusOf(_radiusUnit.get());
}

void BattleInterface::hideSelectedRadii() {
    for (const int id : _selectedSquads) {
        if (model().hasSquad(id))
            hideRadiusOf(model().getUnitFromSquad(id));
    }
}

void BattleInterface::onUnitRemoved(Unit* unit) {
    // The order of the tests matters: the id is erased only once the whole squad is gone, so a
    // squad that loses one of its members stays selected. The move line ends only if that leaves
    // nothing selected.
    if (!model().hasSquad(unit->getSquadId()) && _selectedSquads.erase(unit->getSquadId()) && !hasSelectedSquad())
        _moveMarker->end();
    if (_radiusUnit == unit) {
        hideRadius();
        // A unit that is held on to would go on counting as a target.
        _radiusUnit.reset();
    }
}

void BattleInterface::setCreateUnitMode(bool on, CreateUnitCallback callback) {
    // The new mode is in place before the old callback hears of its end, so a callback that looks
    // at the mode sees the new one.
    const CreateUnitCallback replaced = std::exchange(_createUnit, on ? std::move(callback) : nullptr);
    // As after a drag, its button stops looking armed.
    if (on && replaced)
        replaced({}, false);
    // Also runs when one placement replaces another, so two areas are never kept at once.
    if (const auto area = std::exchange(_forbiddenArea, nullptr))
        area->runEvent("disappearance");
    if (on) {
        unselectSquads();
        showForbiddenArea();
    }
}

void BattleInterface::showForbiddenArea() {
    const Camp* camp = model().getCamp(Side::opponent);
    // Without an opponent's camp there is nothing to mark, and the mode works on with no area
    // shown.
    _forbiddenArea = camp ? xml::scenesBattleUi::load_forbitten_area<NodeExt_>() : nullptr;
    if (!_forbiddenArea)
        return;
    _forbiddenArea->runEvent("appearance");
    _forbiddenArea->setPosition(camp->getPosition());
    world().addUnderObjects(_forbiddenArea);
}

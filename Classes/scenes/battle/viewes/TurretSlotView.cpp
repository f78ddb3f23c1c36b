/*
 * Shows a building place while it is empty and picks its animation from its side, its active flag,
 * the unit on it and the player's energy. The setters for side, activity and unit, like both model
 * observers, lead to changeVisual, which alone chooses between "active" and "idle". death() sets a
 * flag that ends those choices, plays its own clip and removes the node two seconds later.
 */
#include "scenes/battle/viewes/TurretSlotView.h"

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/controllers/BattleController.h"
#include "toolkit/widgets/SpineNode.h"

#include <algorithm>

namespace {

constexpr float kDeathTime = 2;

} // namespace

void TurretSlotView::setController(const std::shared_ptr<BattleController>& controller) {
    _controller = controller;
    BattleModel& model = controller->getModelMutable();
    _subscriptions.add(model.observerUnitRemoved, this, &TurretSlotView::onUnitRemoved);
    _subscriptions.add(model.observerEnergyChanged, this, &TurretSlotView::onEnergyChanged);
}

bool TurretSlotView::setProperty(const std::string& name, const std::string& value) {
    if (name != "use_light_to_base")
        return NodeExt_::setProperty(name, value);
    _useLightToBase = strTo<bool>(value);
    return true;
}

void TurretSlotView::onLoaded() {
    NodeExt_::onLoaded();
    // Null when the skin is absent or of another type; the slot then still shows and hides,
    // without animation.
    _skin = dynamic_cast<SpineNode*>(getChildByPath("skin"));
}

void TurretSlotView::setSide(Side side) {
    _side = side;
    changeVisual();
}

void TurretSlotView::setActive(bool active) {
    // A dead slot cannot be made active again.
    _active = active && !_dead;
    changeVisual();
}

void TurretSlotView::setUnit(Unit* unit) {
    _unit = unit;
    changeVisual();
}

// The slot holds a plain pointer, so it must let go when the model removes its unit, which also
// makes the slot visible again.
void TurretSlotView::onUnitRemoved(Unit* unit) {
    if (unit == _unit)
        setUnit(nullptr);
}

void TurretSlotView::onEnergyChanged(Side /*side*/, float /*value*/) {
    changeVisual();
}

void TurretSlotView::changeVisual() {
    // Stands before the early return, so that a slot without a skin hides under its unit too.
    setVisible(!_unit);
    if (!_skin || _dead)
        return;
    // Other sides' slots stay idle. The cost check comes last, as it goes through the list of
    // buildings.
    const std::string_view clip = _side == Side::player && isActive() && canAffordTurret() ? "active" : "idle";
    // Each energy change leads here, and setting the same clip again would restart it.
    if (_skin->getCurrentAnimationName() != clip)
        _skin->setAnimation(SpineNode::defaultTrackNumber, clip, true);
}

bool TurretSlotView::canAffordTurret() const {
    const auto battle = _controller.lock();
    if (!battle)
        return false;
    const BattleModel& model = battle->getModel();
    const zr::DataStorage& storage = zr::DataStorage::shared();
    const auto* dictionary = storage.get<zr::DataUnitsDictionary>(zr::DataUnitsDictionary::DEFAULT);
    // One affordable building is enough: with 50 energy, costs of 80 and 50 give true. It must
    // also be available to the player in this battle's area.
    return std::ranges::any_of(dictionary->menu_buy_unit.at("turret").units, [&](const std::string& name) {
        return zr::ModelUser::is_unit_availabled(name, model._areaConfiguration->index) &&
               battle->getCostTurret(storage.get<zr::DataUnit>(name), Side::player) <= model.getEnergy(Side::player);
    });
}

void TurretSlotView::death() {
    // Set before setActive, so that changeVisual leaves the skin alone and "idle" is not started
    // ahead of the death clip.
    _dead = true;
    setActive(false);
    if (_skin)
        _skin->setAnimation(SpineNode::defaultTrackNumber, "death", false);
    // The delay leaves the death clip time to be seen.
    runAction(engine::sequence({engine::delay(kDeathTime), engine::removeSelf()}));
}

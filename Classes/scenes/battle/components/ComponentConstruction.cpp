/*
 * Runs the building time of a unit. onInit notes the battle time, update compares the clock with
 * it and moves the bar, and onFinish, reached by time or through instantBuild, tells first the
 * unit's own components and then the battle's observers.
 */
#include "scenes/battle/components/ComponentConstruction.h"

#include "core/runtime/Exception.h"
#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"

void ComponentConstruction::loadXml(const pugi::xml_node& element) {
    _duration = get(element, "duration", _duration);
    _progress =
        dynamic_pointer_cast<engine::ProgressTimer>(xmlLoader::load_node(element.child("progress_node").child("node")));
    ASSERT(_progress);
    _progress->setPercentage(0);
}

void ComponentConstruction::onInit() {
    getUnit().addChild(_progress);
    // The end is measured from this moment: a start of 40 and a duration of 10 finish at the first
    // update with a time of 50 or more.
    if (const auto battle = lockBattle())
        _start = battle->getModel().getTime();
}

void ComponentConstruction::instantBuild() {
    // The check keeps the finish from being announced twice.
    if (!_done)
        onFinish();
}

void ComponentConstruction::update(float /*dt*/) {
    const auto battle = _done ? nullptr : lockBattle();
    if (!battle)
        return;
    const float now = battle->getModel().getTime();
    raiseProgress(*_progress, now - _start, _duration);
    if (now >= _start + _duration)
        onFinish();
}

void ComponentConstruction::onFinish() {
    // Set before the notifications, so that whoever they reach already gets true from isDone.
    _done = true;
    discard(_progress);
    notify(ComponentEvent::construction_finished);
    if (const auto battle = lockBattle())
        battle->getModel().observerConstructionFinished.notify(&getUnit());
}

void ComponentConstruction::dispatch(const ComponentEvent& event) {
    // A unit that dies half built still has its bar, which has to be taken down here.
    if (event.type == ComponentEvent::unit_death && _progress)
        _progress->removeFromParent();
}

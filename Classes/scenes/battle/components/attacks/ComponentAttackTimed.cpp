/*
 * Runs an ability unit on its own clock and does not call the base `update`. The first step shows
 * the marker, shots start counting once the appearance time has passed, and the unit is deleted
 * when its life is over, even with shots left.
 */
#include "scenes/battle/components/attacks/ComponentAttackTimed.h"

#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/Macros.h"

void ComponentAttackTimed::loadXml(const pugi::xml_node& element) {
    ComponentAttack::loadXml(element);
    _appearanceDuration = get(element, "appearance_duration", _appearanceDuration);
    _lifeDuration = get(element, "life_duration", _lifeDuration);
    _markerPath = get<std::string>(element, "marker_path");
}

void ComponentAttackTimed::onInit() {
    ComponentAttack::onInit();
    _shotsLeft = record().shoot_count;
}

void ComponentAttackTimed::update(float dt) {
    if (!_markerPath.empty())
        createMarker();
    _lifeTime += dt;
    if (_lifeTime > _appearanceDuration)
        updateAttack(dt);
    if (const auto battle = _lifeTime > _lifeDuration ? lockBattle() : nullptr)
        battle->deleteUnit(&getUnit());
}

void ComponentAttackTimed::createMarker() {
    // Emptying the path first means one attempt, whether or not the marker appears.
    const std::string layout = std::exchange(_markerPath, {});
    xmlLoader::macros::set("duration", toStr(_appearanceDuration));
    if (const auto battle = lockBattle(); battle && showOnGround(*battle->getScene(), layout, getUnit().getPosition()))
        onMarkerShown();
}

void ComponentAttackTimed::updateAttack(float dt) {
    _shotTime += dt;
    if (_shotTime >= _frequence && _shotsLeft > 0) {
        // The remainder is kept so that the pace does not drift: with a frequence of 1 and steps
        // of 0.75, the second step shoots at 1.5 and keeps 0.5, and the third shoots at 1.25.
        _shotTime -= _frequence;
        --_shotsLeft;
        strike();
    }
}

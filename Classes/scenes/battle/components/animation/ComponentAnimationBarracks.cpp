/*
 * Keeps a barracks' looping clip in step with what the player can afford. The clip is chosen at
 * the start, at each energy change, when construction finishes and after a hiring, until the
 * unit's death ends the energy subscription. The energy handler ignores its arguments, since the
 * choice is worked out afresh from the battle each time.
 */
#include "scenes/battle/components/animation/ComponentAnimationBarracks.h"

#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/widgets/SpineNode.h"

#include <algorithm>

void ComponentAnimationBarracks::link() {
    _barracks = getUnit().findComponent<ComponentBarracks>().get();
}

void ComponentAnimationBarracks::onInit() {
    // The base creates _skin, which changeAnimation reads.
    ComponentAnimationControllerSpine::onInit();
    if (const auto battle = lockBattle())
        _subscriptions.add(battle->getModelMutable().observerEnergyChanged, this,
                           &ComponentAnimationBarracks::onChangeEnergy);
    changeAnimation();
}

void ComponentAnimationBarracks::dispatch(const ComponentEvent& event) {
    if (event.type == ComponentEvent::unit_death) {
        // Unsubscribing comes first, or a later energy change would replace the death clip with a
        // loop.
        _subscriptions.clear();
        runDeath();
    } else if (event.type == ComponentEvent::construction_finished) {
        changeAnimation();
    }
}

void ComponentAnimationBarracks::runAnimationOnBuyUnit() {
    playOnce(_skin, "hiring");
    changeAnimation();
}

void ComponentAnimationBarracks::changeAnimation() {
    if (!isBuilt())
        return;
    const std::string_view clip = ownSide() == Side::player && canAffordRecruit() ? "active" : "idle";
    const std::string current = _skin->getCurrentAnimationName();
    // The hiring clip must play to its end, so the loop is queued behind it. Any other clip is
    // replaced at once, and one that already runs is left alone so that it does not restart.
    if (current == "hiring")
        _skin->addAnimation(SpineNode::defaultTrackNumber, clip, true);
    else if (current != clip)
        loop(_skin, clip);
}

bool ComponentAnimationBarracks::canAffordRecruit() const {
    const auto battle = lockBattle();
    if (!battle || !_barracks)
        return false;
    const BattleModel& model = battle->getModel();
    return std::ranges::any_of(_barracks->getAvailabledUnits(), [&](const std::string& name) {
        const auto* data = zr::DataStorage::shared().get<zr::DataUnit>(name);
        const auto isOnField = [&](const auto& unit) {
            return unit->getData() == data && unit->getSide() == Side::player;
        };
        // A unique unit that the player already has on the field does not count, however much
        // energy there is.
        return zr::ModelUser::is_unit_availabled(name, model._areaConfiguration->index) &&
               !(data->unique && std::ranges::any_of(model._units.items, isOnField)) &&
               model.getEnergy(Side::player) >= battle->getCostTurret(data, Side::player);
    });
}

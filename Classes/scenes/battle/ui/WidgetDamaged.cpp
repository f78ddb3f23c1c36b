/*
 * Listens to the camps that the player has when the controller is set, and runs the warning when
 * one is hit outside the screen. All camps share one timer.
 */
#include "scenes/battle/ui/WidgetDamaged.h"

#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/Screen.h"
#include "scenes/battle/viewes/Camp.h"

namespace {

constexpr float kNoticeInterval = 1;

} // namespace

void WidgetDamaged::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    for (const auto& camp : model()._camps) {
        if (camp->getSide() == Side::player)
            _subscriptions.add(camp->getComponentHealth()->observerDamaged, this, &WidgetDamaged::onDamaged);
    }
}

void WidgetDamaged::onDamaged(ComponentHealth* health, float /*damage*/) {
    // A hit on a visible camp returns before the timer is reset, so it does not delay the warning
    // for one out of view.
    if (_sinceNotice < kNoticeInterval ||
        isStrictlyInside(world().convertWorldPointToScreen(health->getUnit().getPosition()), screenSize()))
        return;
    _sinceNotice = 0;
    runEvent("damaged");
}

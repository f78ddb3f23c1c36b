/*
 * Decides from the camps' health and the remaining time whether the side asked about has lost.
 */
#include "scenes/battle/DefeatConditions.h"

#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Camp.h"

#include <algorithm>

namespace {

float healthOf(const IntrusivePtr<Camp>& camp) {
    return camp->getComponentHealth()->getCurrentHealth();
}

} // namespace

bool DefeatConditionByCamp::isMet(Side side, BattleController* controller) {
    return std::ranges::any_of(controller->getModel()._camps, [&](const IntrusivePtr<Camp>& camp) {
        return camp->getComponentSide()->getSide() == side && healthOf(camp) <= 0;
    });
}

bool DefeatConditionByTimer::isMet(Side side, BattleController* controller) {
    const auto& camps = controller->getModel()._camps;
    // The search for the weakest camp below needs at least one.
    if (controller->getLeftTime() > 0 || camps.empty())
        return false;
    // Only an exact tie between two camps is a draw; among three or more, the first of the equally
    // weak loses.
    if (camps.size() == 2 && healthOf(camps[0]) == healthOf(camps[1]))
        return side == Side::both;
    return side == (*std::ranges::min_element(camps, {}, healthOf))->getSide();
}

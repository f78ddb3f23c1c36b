/*
 * Runs the layout event "show" when the model reports a lost connection and "hide" when it reports
 * a restored one, through two observers for this client and two for the opponent.
 */
#include "scenes/battle/ui/WidgetNoConnection.h"

#include "scenes/battle/BattleModel.h"

void WidgetNoConnection::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    using Self = WidgetNoConnection;
    // All four handlers drive the one notice, and nothing counts the losses.
    _subscriptions.add(model().observerLostConnection, this, &Self::onLostConnection);
    _subscriptions.add(model().observerRestoreConnection, this, &Self::onRestoreConnection);
    _subscriptions.add(model().observerLostConnectionByOpponent, this, &Self::onLostConnectionByOpponent);
    _subscriptions.add(model().observerRestoreConnectionByOpponent, this, &Self::onRestoreConnectionByOpponent);
}

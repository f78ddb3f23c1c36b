#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

/// The notice that shows while either client has lost its connection. Either one's return hides it.
class WidgetNoConnection : public NodeExt_, public BattleLink {
public:
    void setController(const std::shared_ptr<BattleController>& controller) override;

private:
    void onLostConnection() { runEvent("show"); }
    void onRestoreConnection() { runEvent("hide"); }
    void onLostConnectionByOpponent() { runEvent("show"); }
    void onRestoreConnectionByOpponent() { runEvent("hide"); }
};

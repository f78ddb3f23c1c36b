#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

class ComponentHealth;

/// The warning that a camp of the player's is being hit off the screen.
class WidgetDamaged : public NodeExt_, public BattleLink {
public:
    void setController(const std::shared_ptr<BattleController>& controller) override;
    void update(float dt) override { _sinceNotice += dt; }

private:
    void onDamaged(ComponentHealth* health, float damage);

    float _sinceNotice = 0;
};

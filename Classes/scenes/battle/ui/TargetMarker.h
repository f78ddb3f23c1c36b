#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

class ComponentTargetable;

/// Hangs over the target of the player's attack order, or over the middle of its squad.
class TargetMarker : public NodeExt_, public BattleLink {
public:
    bool init() override;

    void setTarget(const std::weak_ptr<ComponentTargetable>& target);
    /// The layout's "destroy" removes it.
    void destroy();

    void onLoaded() override;
    void update(float dt) override;

private:
    std::weak_ptr<ComponentTargetable> _target;
    int _squadId = 0;
};

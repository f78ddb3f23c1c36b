#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

/// Points from near the screen's edge to an enemy camp that is out of sight.
class GoalArrowNode : public NodeExt_, public BattleLink {
public:
    bool init() override;

    engine::Vec2 getGoalPosition() const { return _goal; }
    void setGoalPosition(engine::Vec2 point) { _goal = point; }

    void update(float dt) override;

private:
    engine::Vec2 _goal;
};

#include "scenes/battle/ui/GoalArrowNode.h"

#include "core/runtime/Geometry.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/Screen.h"

namespace {

constexpr float kScreenMargin = 200;
/// Over a camp that is on the screen but under fog, the arrow hovers this high.
constexpr float kHover = 100;

float keepOffEdges(float at, float length) {
    return std::min(length - kScreenMargin, std::max(kScreenMargin, at));
}

} // namespace

bool GoalArrowNode::init() {
    scheduleUpdate();
    return NodeExt_::init();
}

void GoalArrowNode::update(float /*dt*/) {
    if (!isConnected())
        return;
    const engine::Size screen = screenSize();
    const engine::Vec2 goal = world().convertWorldPointToScreen(_goal);
    setPosition({keepOffEdges(goal.x, screen.width), keepOffEdges(goal.y + kHover, screen.height)});
    setRotation(getDirectionByVector(goal - getPosition()));
    setVisible(!isStrictlyInside(goal, screen) || world().isPointHidenByFog(_goal));
}

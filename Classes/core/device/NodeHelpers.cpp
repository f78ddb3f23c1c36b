/*
 * Helpers for scaling a node, testing a point against it and moving it along a route.
 */
#include "core/device/NodeHelpers.h"

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Node.h"

void strechNode(engine::Node* node, const Strech& strech) {
    if (node)
        node->setScale(strech.fit(node->getContentSize(), node->getScale()));
}

bool checkPointInNode(const engine::Node* node, engine::Vec2 point, int) {
    if (!node || !node->isShown())
        return false;
    const engine::Rect box = node->getBoundingBox();
    return point.x > box.minX() && point.x < box.maxX() && point.y > box.minY() && point.y < box.maxY();
}

engine::ActionPtr createRouteAction(std::span<const engine::Vec2> points, float speed) {
    std::vector<engine::ActionPtr> legs;
    // From (0, 0) to (30, 40) at speed 10 takes 50 / 10 = 5; a speed of zero or less gives the leg
    // no duration. The first point only serves to measure the first leg.
    for (std::size_t i = 1; i < points.size(); ++i)
        legs.push_back(engine::moveTo(speed > 0 ? points[i].distance(points[i - 1]) / speed : 0, points[i]));
    return engine::sequence(std::move(legs));
}

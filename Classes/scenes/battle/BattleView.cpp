/*
 * Turns a node's y into its draw order: at y 300 with offset 5 it gets 99705.
 */
#include "scenes/battle/BattleView.h"

#include "core/runtime/Numbers.h"
#include "engine/scene/Node.h"

void BattleView::changeZ(engine::Node* node, int zOffset) {
    constexpr float kDepthAtBottom = 100000;
    node->setLocalZOrder(truncateToInt(kDepthAtBottom - node->getPosition().y + static_cast<float>(zOffset)));
}

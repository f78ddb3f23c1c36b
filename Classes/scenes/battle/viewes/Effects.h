#pragma once

#include "engine/scene/Node.h"
#include "toolkit/layout/xmlLoader.h"

namespace engine {
class ProgressTimer;
}

class BattleView;

// Small helpers for the nodes that components show. A layout that is missing shows nothing; one that is short-lived
// removes itself.

/// As a child of `parent`.
IntrusivePtr<engine::Node> showOn(engine::Node& parent, const std::string& layout);
/// Among the units, with the layout's own z as its depth offset.
void showInWorld(BattleView& scene, const std::string& layout, engine::Vec2 point);
IntrusivePtr<engine::Node> showOnGround(BattleView& scene, const std::string& layout, engine::Vec2 point);
void showExplosion(BattleView& scene, engine::Vec2 point);

/// Does nothing for null or for a node without events.
void runLayoutEvent(engine::Node* node, const std::string& event);
/// The bar never goes back.
void raiseProgress(engine::ProgressTimer& bar, float elapsed, float duration);

/// Takes the node, if there is one, off its parent and lets go of it.
template <class T>
void discard(IntrusivePtr<T>& node) {
    if (node)
        node->removeFromParent();
    node.reset();
}

/*
 * Loads layouts by name and places them on a node, among the units or on the ground, with two
 * helpers for layout events and progress bars. A layout that fails to load comes back as null,
 * which runLayoutEvent accepts, so callers can chain the two without a check.
 */
#include "scenes/battle/viewes/Effects.h"

#include "engine/render/ProgressTimer.h"
#include "scenes/battle/BattleView.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/NodeExt.h"

IntrusivePtr<engine::Node> showOn(engine::Node& parent, const std::string& layout) {
    auto node = xmlLoader::load_node(layout);
    if (node)
        parent.addChild(node);
    return node;
}

void showInWorld(BattleView& scene, const std::string& layout, engine::Vec2 point) {
    if (const auto node = xmlLoader::load_node(layout)) {
        node->setPosition(point);
        scene.addObjectToWorld(node, node->getLocalZOrder());
    }
}

IntrusivePtr<engine::Node> showOnGround(BattleView& scene, const std::string& layout, engine::Vec2 point) {
    auto node = xmlLoader::load_node(layout);
    if (node) {
        node->setPosition(point);
        scene.addUnderObjects(node);
    }
    return node;
}

void showExplosion(BattleView& scene, engine::Vec2 point) {
    // The temporary handle lives until the end of the statement and so keeps the node valid during
    // the event.
    runLayoutEvent(showOnGround(scene, xml::scenesBattleViewes::EXPLOSION_STATIC, point).get(), "appearance");
}

void runLayoutEvent(engine::Node* node, const std::string& event) {
    // The cast gives null for a null node too, so one test covers both cases.
    if (auto* extension = dynamic_cast<NodeExt*>(node))
        extension->runEvent(event);
}

void raiseProgress(engine::ProgressTimer& bar, float elapsed, float duration) {
    // 2 of 8 seconds is 25 percent, but a bar already at 40 stays there. A duration of 0 fills the
    // bar.
    bar.setPercentage(std::max(bar.getPercentage(), duration > 0 ? elapsed / duration * 100 : 100));
}

/*
 * Hangs an invisible box for selection under the unit's node at construction, so the node must not
 * be null.
 */
#include "scenes/battle/components/ComponentNode.h"

#include "engine/scene/Autorelease.h"

namespace {

constexpr engine::Size kSelectSize{30, 50};
// Of the box's height of 50, 5 lie below the anchor point and 45 above it.
constexpr engine::Vec2 kSelectAnchor{0.5f, 0.1f};
constexpr int kSelectZ = 99;

} // namespace

ComponentNode::ComponentNode(engine::Node* node) : _node(node), _selectNode(engine::make<engine::Node>()) {
    _selectNode->setContentSize(kSelectSize);
    _selectNode->setAnchor(kSelectAnchor);
    _selectNode->setVisible(false);
    _node->addChild(_selectNode, kSelectZ, "select");
}

/*
 * Keeps the tree of nodes and draws it. Adding goes through `attach`, which takes the child from
 * its old parent, links it and then enters it if this node runs; `detach` reverses that, and lets
 * the child exit before it loses its parent. Changes of order just set `_childrenUnsorted`, and
 * the lists are sorted when they are next drawn or walked. `visit` passes transform and tint down,
 * while `inDrawOrder` decides when the node itself comes between its children.
 */
#include "base/ScopeExit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene* Node::getScene() {
    // Null when the root of the tree is not a scene.
    return _parent ? _parent->getScene() : dynamic_cast<Scene*>(this);
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(_localZ, z) != z && _parent)
        _parent->_childrenUnsorted = true;
}

void Node::addChild(const IntrusivePtr<Node>& child) {
    attach(_children, child);
}

void Node::addChild(const IntrusivePtr<Node>& child, int z) {
    if (child)
        child->setLocalZOrder(z);
    // The overloads end in the virtual `addChild`, so a subclass that overrides it sees these
    // calls too.
    addChild(child);
}

void Node::addChild(const IntrusivePtr<Node>& child, int z, int tag) {
    if (child)
        child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(const IntrusivePtr<Node>& child, int z, std::string name) {
    if (child)
        child->setName(std::move(name));
    addChild(child, z);
}

void Node::addProtectedChild(const IntrusivePtr<Node>& child, int z) {
    child->setLocalZOrder(z);
    attach(_protectedChildren, child);
}

void Node::attach(Children& list, const IntrusivePtr<Node>& child) {
    static unsigned arrivals = 0;
    // The caller's handle may be the very one in the old parent's list.
    const IntrusivePtr<Node> held = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (!held)
        return;
    // Without a clean-up, so that actions and timers survive the move to a new parent.
    held->removeFromParent(false);
    list.push_back(held);
    held->_parent = this;
    // The counter is shared by all nodes. A child that is added again gets a new number, and so
    // goes in front of siblings with the same z.
    held->_arrival = ++arrivals;
    _childrenUnsorted = true;
    // The child is linked by now, so its `onEnter` can reach its parent. Under a parent that is
    // not running, it enters when the parent does.
    if (_running)
        held->onEnter();
}

void Node::removeChild(Node* child, bool withCleanup) {
    detach(_children, child, withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    // Walks a copy, because each removal changes the list.
    for (const auto& child : Children(_children))
        removeChild(child.get(), withCleanup);
}

void Node::removeFromParent(bool withCleanup) {
    if (_parent)
        _parent->removeChild(this, withCleanup);
}

void Node::detach(Children& list, Node* child, bool withCleanup) {
    const auto place = std::ranges::find(list, child, &IntrusivePtr<Node>::get);
    if (place == list.end())
        return;
    // Keeps the child alive to the end of the method, though the list may have had its last
    // handle.
    const IntrusivePtr<Node> held = std::move(*place);
    list.erase(place);

    // The child still knows its parent while it exits. That may destroy this node, which is not touched afterwards.
    const IntrusivePtr<Node> self = getReferenceCount() > 0 ? this : nullptr;
    if (child->_running)
        child->onExit();
    else if (const auto callback = child->_onExitCallback; callback && _running)
        callback();
    if (withCleanup)
        child->cleanup();
    // A callback may have given the child a new parent, or put it back into this list; that link
    // must stay.
    if (child->_parent == this && std::ranges::count(list, held) == 0)
        child->_parent = nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const Children& children = getChildren();
    const auto child = std::ranges::find_if(children, [name](const auto& node) { return node->_name == name; });
    return child != children.end() ? child->get() : nullptr;
}

Node* Node::getChildByTag(int tag) const {
    const Children& children = getChildren();
    const auto child = std::ranges::find(children, tag, &Node::getTag);
    return child != children.end() ? child->get() : nullptr;
}

Node::Children Node::allChildren() const {
    // The copied handles let callers loop safely from changes to the lists, and keep the children
    // alive meanwhile.
    Children all = _protectedChildren;
    all.insert(all.end(), _children.begin(), _children.end());
    return all;
}

void Node::sortChildren() {
    if (!std::exchange(_childrenUnsorted, false))
        return;
    // The keys are gathered first, so that sorting does not chase a pointer for every comparison.
    using Keyed = std::pair<std::int64_t, IntrusivePtr<Node>>;
    // Static, to reuse its memory from one sort to the next. It must be empty again at the end of
    // each round.
    static std::vector<Keyed> keyed;
    for (Children* list : {&_children, &_protectedChildren}) {
        for (auto& child : *list) {
            // The z fills the upper half and the arrival number the lower, so arrival decides
            // between equal z. For example, z -1 with arrival 5 gives -4294967291, which comes
            // before z 0 with arrival 3, which gives 3.
            const std::int64_t key = child->_localZ * (std::int64_t{1} << 32) + child->_arrival;
            keyed.emplace_back(key, std::move(child));
        }
        std::ranges::sort(keyed, {}, &Keyed::first);
        std::ranges::transform(keyed, list->begin(), [](Keyed& entry) { return std::move(entry.second); });
        keyed.clear();
    }
}

template <class Self, class Child>
void Node::inDrawOrder(const Self& onSelf, const Child& onChild) {
    if (_children.empty() && _protectedChildren.empty())
        return onSelf();

    sortChildren();
    // By index, since drawing may add children.
    std::size_t child = 0;
    std::size_t part = 0;
    // Protected parts stay closest to the node: children below 0, parts below 0, the node, the
    // other parts, the other children.
    for (; child < _children.size() && _children[child]->_localZ < 0; ++child)
        onChild(*_children[child]);
    for (; part < _protectedChildren.size() && _protectedChildren[part]->_localZ < 0; ++part)
        onChild(*_protectedChildren[part]);
    onSelf();
    for (; part < _protectedChildren.size(); ++part)
        onChild(*_protectedChildren[part]);
    for (; child < _children.size(); ++child)
        onChild(*_children[child]);
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& function) {
    // Hidden nodes are passed too, unlike in `visit`.
    inDrawOrder([&] { function(*this); }, [&](Node& child) { child.forEachInDrawOrder(function); });
}

void Node::visit(Renderer& renderer, const DrawContext& parent) {
    if (!_visible)
        return;

    const DrawContext own{parent.transform * getNodeToParentTransform(), parent.tint * RgbaF(_color)};
    // Colour and opacity are handed on separately. An inherited alpha of 0.5 and an own one of 0.5
    // give the children 0.25; without the cascade they get 1, free of the ancestors' opacity as
    // well.
    DrawContext inherited{own.transform, _cascadesColor ? own.tint : RgbaF()};
    inherited.tint.a = _cascadesOpacity ? own.tint.a : 1;

    // Asked once, so that push and pop match even if drawing changes the answer.
    const bool clips = clipsChildren();
    if (clips)
        renderer.pushClip(own.transform.apply(Rect({}, _contentSize)));
    inDrawOrder([&] { draw(renderer, own); }, [&](Node& child) { child.visit(renderer, inherited); });
    if (clips)
        renderer.popClip();
}

} // namespace engine

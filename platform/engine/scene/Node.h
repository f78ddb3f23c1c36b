#pragma once

#include "base/Color.h"
#include "base/Transform.h"
#include "engine/scene/Autorelease.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class EventListener;
class Program;
class ProgramState;
class Renderer;
class Scene;
struct Timing;

/// What a node inherits while it is drawn.
struct DrawContext {
    /// To the space of what is being drawn into.
    Transform transform;
    RgbaF tint;
};

/// A place in the scene graph: a transform, a size, children, and the actions, timers and listeners that live while the
/// node runs. Children are placed from their parent's lower-left corner; rotation is clockwise, in degrees.
class Node : public RefCounted {
public:
    using Children = std::vector<IntrusivePtr<Node>>;

    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    virtual bool init() { return true; }

    // Geometry.
    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position) { reshape(_position, position); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    Vec2 getScale() const { return _scale; }
    void setScale(Vec2 scale) { reshape(_scale, scale); }
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, _scale.y}); }
    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { reshape(_rotation, degrees); }
    Vec2 getSkew() const { return _skew; }
    void setSkew(Vec2 degrees) { reshape(_skew, degrees); }
    /// The point that the position, rotation and scale refer to, as fractions of the content size.
    Vec2 getAnchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { reshape(_anchor, anchor); }
    Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size) { reshape(_contentSize, size); }

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 toWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 toNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    /// In the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect({}, _contentSize)); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, _contentSize).contains(toNodeSpace(world)); }

    // Identity.
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Looks.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    Rgb getColor() const { return _color.rgb(); }
    void setColor(Rgb color) { _color = Rgba(color, _color.a); }
    std::uint8_t getOpacity() const { return _color.a; }
    void setOpacity(std::uint8_t opacity) { _color.a = opacity; }
    /// Whether children take on the node's colour (by default not) and its opacity (by default they do).
    bool cascadesColor() const { return _cascadesColor; }
    void setCascadeColor(bool cascade) { _cascadesColor = cascade; }
    bool cascadesOpacity() const { return _cascadesOpacity; }
    void setCascadeOpacity(bool cascade) { _cascadesOpacity = cascade; }
    /// Null draws with the default program.
    virtual void setProgram(Program* program);
    ProgramState* getProgramState() const { return _programState.get(); }

    /// Siblings are drawn by rising local z, ties in order of arrival; below 0 is behind the parent.
    int getLocalZOrder() const { return _localZ; }
    void setLocalZOrder(int z);
    /// Orders drawing and touches across the whole tree, before any local z. Children do not inherit it.
    float getGlobalZOrder() const { return _globalZ; }
    virtual void setGlobalZOrder(float z) { _globalZ = z; }

    // The tree.
    Node* getParent() const { return _parent; }
    Scene* getScene();
    /// Takes `child` from the parent that it has, if any.
    virtual void addChild(const IntrusivePtr<Node>& child);
    void addChild(const IntrusivePtr<Node>& child, int z);
    void addChild(const IntrusivePtr<Node>& child, int z, int tag);
    void addChild(const IntrusivePtr<Node>& child, int z, std::string name);
    /// A clean-up stops the actions and timers of the child and all below it; its listeners stay.
    virtual void removeChild(Node* child, bool withCleanup = true);
    virtual void removeAllChildren(bool withCleanup = true);
    /// May destroy the node.
    void removeFromParent(bool withCleanup = true);
    /// In drawing order as of the last `sortChildren`; newcomers are at the end.
    virtual const Children& getChildren() const { return _children; }
    virtual Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    void sortChildren();
    /// Calls `function` for this node and all below it, protected children too, from back to front.
    void forEachInDrawOrder(const std::function<void(Node&)>& function);

    // Running. A node that has exited stays attached and drawn, but its actions, timers and listeners wait.
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onExit();
    /// Called when the node exits, and when it is taken off a running parent while already paused.
    void setOnExitCallback(std::function<void()> callback) { _onExitCallback = std::move(callback); }
    void cleanup();

    /// Called every frame between `scheduleUpdate` and `unscheduleUpdate`.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(const std::string& key, const Timing& timing, std::function<void(float)> callback);
    void unschedule(const std::string& key);

    /// It takes its first step at the next frame. An empty handle is ignored.
    void runAction(const IntrusivePtr<Action>& action);
    void stopAction(const Action* action);
    /// Stops the first action with that tag only.
    void stopActionByTag(int tag);
    void stopAllActions();
    std::size_t getRunningActionCount() const { return _actions.size(); }
    const std::vector<IntrusivePtr<Action>>& getRunningActions() const { return _actions; }
    void stepActions(float dt);

    /// The listener hears of input in the node's turn, front to back, and dies with the node.
    void addListener(const IntrusivePtr<EventListener>& listener);
    void removeListener(const EventListener* listener);
    const std::vector<IntrusivePtr<EventListener>>& getListeners() const { return _listeners; }

    // Drawing.
    virtual void visit(Renderer& renderer, const DrawContext& parent);
    virtual void draw(Renderer& /*renderer*/, const DrawContext& /*context*/) {}
    /// Whether what lies outside the content size is cut off, for drawing and for touches.
    virtual bool clipsChildren() const { return false; }

protected:
    /// A part of the node itself: drawn and entered like a child, but not found among the children.
    void addProtectedChild(const IntrusivePtr<Node>& child, int z);

private:
    friend class NodeRoster;

    template <class T>
    void reshape(T& field, T value) {
        field = value;
        _transformStale = true;
    }

    void attach(Children& list, const IntrusivePtr<Node>& child);
    void detach(Children& list, Node* child, bool withCleanup);
    Children allChildren() const;
    template <class Self, class Child>
    void inDrawOrder(const Self& onSelf, const Child& onChild);
    /// Brings the node's places in the director's rosters into line with what it has to do.
    void updateRosters();

    mutable Transform _transform;
    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    Vec2 _anchor;
    Size _contentSize;
    float _rotation = 0;
    Rgba _color;
    int _localZ = 0;
    unsigned _arrival = 0;
    float _globalZ = 0;

    mutable bool _transformStale = false;
    bool _visible = true;
    bool _cascadesColor = false;
    bool _cascadesOpacity = true;
    bool _childrenUnsorted = false;
    bool _running = false;
    bool _wantsUpdate = false;
    bool _hasTimers = false;

    Children _children;
    Children _protectedChildren;
    IntrusivePtr<ProgramState> _programState;
    Node* _parent = nullptr;

    int _tag = kNoTag;
    int _updatePlace = -1;
    int _actionsPlace = -1;
    std::string _name;
    std::vector<IntrusivePtr<Action>> _actions;
    std::vector<IntrusivePtr<EventListener>> _listeners;
    std::function<void()> _onExitCallback;
};

} // namespace engine

#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A widget that can line its widgets up, in drawing order and edge to edge: rightwards along its top, or downwards
/// along its left side. Hidden ones take their space too. It can cut off what lies outside it.
class Layout : public Widget {
public:
    /// Nothing sets the rules that a relative layout would follow, so it leaves its children alone like an absolute
    /// one.
    enum class Type { Absolute, Vertical, Horizontal, Relative };

    Layout() { setAnchor({}); }

    virtual Type getLayoutType() const { return _type; }
    virtual void setLayoutType(Type type);
    void setClipping(bool clipping) { _clipping = clipping; }
    bool clipsChildren() const override { return _clipping; }

    /// Lines the children up now. By itself that happens at the next draw after one comes or goes, or the size changes.
    virtual void doLayout();

    using Widget::addChild;
    void addChild(const IntrusivePtr<Node>& child) override;
    void removeChild(Node* child, bool withCleanup = true) override;
    void setContentSize(Size size) override;
    void visit(Renderer& renderer, const DrawContext& parent) override;

private:
    Type _type = Type::Absolute;
    bool _clipping = false;
    bool _stale = false;
};

} // namespace engine

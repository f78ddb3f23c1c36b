#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The thin marks along a scroll view's right and bottom edges that show which part of it is in view.
class ScrollBar : public Node {
public:
    float getWidth() const { return _width; }
    void setWidth(float width) { _width = width; }
    void setAutoHide(bool hide) { _hidesItself = hide; }

    /// `content` is where the scrolled content lies, in the view's space. A change shows the marks for a moment.
    void follow(Size view, const Rect& content, bool scrolled);

    void update(float dt) override { _showFor = std::max(0.f, _showFor - dt); }
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    Rect _content;
    float _width = 8;
    float _showFor = 0;
    bool _hidesItself = true;
};

} // namespace engine

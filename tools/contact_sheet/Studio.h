#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace contact_sheet {

/// A picture cut down to what was drawn.
struct Shot {
    engine::Image image;
    /// The row on which the node's origin lay, so that figures can stand on one line.
    int groundRow = 0;
};

/// Starts the engine with real, offscreen drawing, and photographs nodes on a plain backdrop.
class Studio {
public:
    Studio(engine::Size size, engine::Rgb backdrop);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    engine::Rgba backdrop() const { return _backdrop; }
    engine::Vec2 center() const { return _size.toVec2() / 2; }

    /// The node runs for `seconds` first, wherever it has been placed.
    Shot shoot(const IntrusivePtr<engine::Node>& node, float seconds = 0) const;
    engine::Image caption(const std::string& text) const;

private:
    engine::Size _size;
    engine::Rgba _backdrop;
    IntrusivePtr<engine::Scene> _scene;
};

} // namespace contact_sheet

/*
 * Records segments that `draw` reads without changing them, so a shape is added once and not every
 * frame. A circle is stored as separate lines, with nothing to tie them together.
 */
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain lines, kept until `clear`.
class DrawNode : public Node {
public:
    void clear() { _lines.clear(); }
    void drawLine(Vec2 from, Vec2 to, RgbaF color) { _lines.push_back({from, to, color}); }
    void drawCircle(Vec2 center, float radius, int segments, Vec2 scale, RgbaF color);

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    struct Line {
        Vec2 from, to;
        RgbaF color;
    };
    static constexpr float kLineWidth = 2;

    std::vector<Line> _lines;
};

} // namespace engine

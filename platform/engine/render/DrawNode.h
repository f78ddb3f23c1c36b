#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain lines, kept until `clear`.
class DrawNode : public Node {
public:
    void clear() { _lines.clear(); }
    /// For the lines drawn from now on.
    void setLineWidth(float width) { _lineWidth = width; }

    void drawLine(Vec2 from, Vec2 to, RgbaF color) { _lines.push_back({from, to, color, _lineWidth}); }
    void drawCircle(Vec2 center, float radius, int segments, Vec2 scale, RgbaF color);

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    struct Line {
        Vec2 from, to;
        RgbaF color;
        float width;
    };

    std::vector<Line> _lines;
    float _lineWidth = 2;
};

} // namespace engine

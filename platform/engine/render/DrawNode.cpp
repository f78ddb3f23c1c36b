/*
 * Draws stored lines as thin quads, one per line. A circle is broken into chords when it is added,
 * so drawing knows only lines.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::drawCircle(Vec2 center, float radius, int segments, Vec2 scale, RgbaF color) {
    // With 4 segments the corners lie at 0, 90, 180 and 270 degrees, and corner 4 closes the ring
    // at 360.
    const auto corner = [&](int index) {
        const float angle = toRadians(360.f * static_cast<float>(index) / static_cast<float>(segments));
        return center + Vec2(std::cos(angle) * scale.x, std::sin(angle) * scale.y) * radius;
    };
    for (int i = 0; i < segments; ++i)
        drawLine(corner(i), corner(i + 1), color);
}

void DrawNode::draw(Renderer& renderer, const DrawContext& context) {
    for (const Line& line : _lines) {
        const Vec2 along = (line.to - line.from).normalized();
        // A line along x gets a side of (0, 1), so it covers y from -1 to 1.
        const Vec2 side = Vec2(-along.y, along.x) * (kLineWidth / 2);
        renderer.add({.globalZ = getGlobalZOrder()}, {context.transform, context.tint * line.color},
                     {{{line.from - side, {}, {}},
                       {line.to - side, {}, {}},
                       {line.to + side, {}, {}},
                       {line.from + side, {}, {}}}});
    }
}

} // namespace engine

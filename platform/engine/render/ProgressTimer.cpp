/*
 * Draws part of a sprite that the node holds without making it a child, so size, global z and tint
 * are passed on by hand. In `draw` the percentage becomes a fraction, which `barPart` turns into a
 * rectangle and `drawSector` into a fan of triangles. Both work in fractions of the sprite from
 * its lower left.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Clockwise from straight up, 0 to a full turn.
float bearing(Vec2 direction) {
    // With x given first, atan2 measures clockwise from up. Left, (-1, 0), gives minus a quarter
    // turn, which becomes three quarters.
    return std::fmod(std::atan2(direction.x, direction.y) + kFullTurn, kFullTurn);
}

/// Where a ray from `center` leaves the unit square.
Vec2 onEdge(Vec2 center, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // A ray parallel to an axis never meets its edges. From a center inside the square the other
    // axis is reached within 1, so 2 loses.
    const auto reach = [](float from, float step) { return step == 0 ? 2 : ((step > 0 ? 1.f : 0.f) - from) / step; };
    return center + direction * std::min(reach(center.x, direction.x), reach(center.y, direction.y));
}

} // namespace

ProgressTimer::ProgressTimer(IntrusivePtr<Sprite> sprite) : _sprite(sprite ? std::move(sprite) : make<Sprite>()) {
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(_sprite->getContentSize());
}

void ProgressTimer::setSprite(IntrusivePtr<Sprite> sprite) {
    if (!sprite)
        return;
    _sprite = std::move(sprite);
    _sprite->setGlobalZOrder(getGlobalZOrder());
    setContentSize(_sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::setContentSize(Size size) {
    Node::setContentSize(size);
    _sprite->setContentSize(size);
}

void ProgressTimer::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    _sprite->setGlobalZOrder(z);
}

void ProgressTimer::draw(Renderer& renderer, const DrawContext& context) {
    if (_percentage == 0)
        return;
    const DrawContext tinted{context.transform, context.tint * RgbaF(Rgba(_sprite->getColor(), _sprite->getOpacity()))};
    if (_type == Type::Bar)
        _sprite->drawPart(renderer, tinted, barPart(_percentage / 100));
    else
        drawSector(renderer, tinted, _percentage / 100);
}

Rect ProgressTimer::barPart(float fraction) const {
    // At 25 per cent and rate (1, 0) the size is (0.25, 1). Midpoint 0.5 starts it at 0.375;
    // midpoint 1 is held back to 0.75, so the bar stays inside.
    const Size size(Vec2(1, 1) - _barChangeRate * (1 - fraction));
    const auto start = [](float middle, float length) {
        return std::max(0.f, std::min(middle - length / 2, 1 - length));
    };
    return {{start(_midpoint.x, size.width), start(_midpoint.y, size.height)}, size};
}

void ProgressTimer::drawSector(Renderer& renderer, const DrawContext& context, float fraction) const {
    const float swept = fraction * kFullTurn;
    Vec2 last(_midpoint.x, 1);
    const auto sweepTo = [&](Vec2 next) {
        _sprite->drawPiece(renderer, context, {_midpoint, std::exchange(last, next), next, next});
    };
    // Half a turn about the centre passes the first two corners, at 45 and 135 degrees, and so
    // takes three triangles, the last ending at the middle of the bottom edge.
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        if (bearing(corner - _midpoint) < swept)
            sweepTo(corner);
    }
    sweepTo(onEdge(_midpoint, swept));
}

} // namespace engine

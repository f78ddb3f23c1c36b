/*
 * Lays the sprite from its base node to its target node again on each update, so the bolt follows
 * both as they move.
 */
#include "scenes/battle/viewes/LightingTeslaView.h"

#include "core/runtime/Geometry.h"

bool LightingTeslaView::init() {
    scheduleUpdate();
    return SpriteExt::init();
}

void LightingTeslaView::stretch() {
    const float width = getContentSize().width;
    // Waits for both ends; the width is a divisor below.
    if (!_base.node || !_target.node || width <= 0)
        return;
    const engine::Vec2 span = _target.point() - _base.point();
    setPosition(_base.point());
    setRotation(getDirectionByVector(span));
    // A span of 150 over a sprite 50 wide gives a scale of 3.
    setScaleX(span.length() / width);
}

/*
 * Stretches and turns a node between two points, or, for a splash, just places it at the strike.
 * The two ends of a trail may be set in either order, as arrange waits until it has both.
 */
#include "scenes/battle/viewes/BulletEffect.h"

#include "core/runtime/Geometry.h"
#include "core/runtime/Random.h"

void BulletEffect::setBase(engine::Vec2 point) {
    _base = point;
    arrange();
}

void BulletEffect::setTarget(engine::Vec2 point, engine::Rect area) {
    // Each axis draws its own random number, so the hits spread over the whole rectangle.
    _target = point + area.origin + engine::Vec2{Random::unit() * area.size.width, Random::unit() * area.size.height};
    arrange();
}

void BulletEffect::arrange() {
    if (_base == engine::Vec2() || _target == engine::Vec2())
        return;
    const float width = getContentSize().width;
    // Ends 300 apart with a node 100 wide give a stretch of 3.
    const float stretch = width > 0 ? _base.distance(_target) / width : 0;
    setRotation(getDirectionByVector(_target - _base));
    setScaleX(stretch);
    // A stretch of 3 takes the skin from a scale of 1 to a third, which cancels its parent's.
    if (engine::Node* skin = getChildByName("skin"); skin && stretch > 0)
        skin->setScaleX(skin->getScale().x / stretch);
    setPosition(_base);
    runEvent("appearance");
}

void SplashEffect::setTarget(engine::Vec2 point, engine::Rect /*area*/) {
    _target = point;
    arrange();
}

// Needs no base, since nothing is drawn between the two ends.
void SplashEffect::arrange() {
    if (_target == engine::Vec2())
        return;
    setPosition(_target);
    runEvent("appearance");
}

/*
 * Keeps two records of what the player sees: a mask texture for drawing and a list of circles for
 * isPointVisibled. A pass runs begin, see for each view, then end; begin clears both records and
 * replays the fading views, and see adds to both. setWorldSize has to come before the first pass,
 * since it creates the mask and sets the scale that stamp divides by.
 */
#include "scenes/battle/FogOfWar.h"

#include "core/runtime/Geometry.h"
#include "engine/app/Director.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr engine::RgbaF kUnseen(1, 1, 1, 1);
// Beyond the radius of sight.
constexpr float kStampMargin = 50;
// With a sight of 200 the marker is stamped for 250, and points count as visible up to about 300.
constexpr float kVisibleMargin = 100;
/// The marker's size in radii: its soft rim lies outside the radius, and it is flattened like every ground circle.
constexpr Vec2 kStampExtent(3, 3 * 0.66f);

engine::Renderer& renderer() {
    return engine::Director::shared().renderer();
}

} // namespace

bool FogOfWar::init() {
    scheduleUpdate();
    return SpriteExt::init();
}

void FogOfWar::setWorldSize(engine::Size size) {
    _worldSize = size;
    initializeTexture();
    createMarker();
}

void FogOfWar::initializeTexture() {
    const engine::Size own = getContentSize();
    _mask = engine::make<engine::RenderTexture>(static_cast<int>(own.width), static_cast<int>(own.height));
    _mask->clear(kUnseen);
    // An own width of 256 in a world 2048 wide gives a scale of 8, so stamp puts world x 800 at
    // 100 in the mask.
    setScale({_worldSize.width / own.width, _worldSize.height / own.height});
}

void FogOfWar::createMarker() {
    _marker = engine::Sprite::fromFile("fog_marker.png");
}

void FogOfWar::setGround(engine::RenderTexture& ground) {
    const auto clouds = engine::Sprite::fromFrame(getFrame());
    if (!clouds)
        return;
    clouds->setAnchor({});
    clouds->setContentSize(ground.getTexture()->getSize());
    ground.begin();
    clouds->visit(renderer(), {});
    ground.end();

    // The world scale was computed from this size, so it is put back after the texture changes.
    const engine::Size own = getContentSize();
    setTexture(ground.getTexture());
    setContentSize(own);
}

void FogOfWar::begin() {
    _visibleCircles.clear();
    _mask->beginWithClear(kUnseen);
    _inPass = true;
    for (const FadeOutPoint& point : _fadeOutPoints)
        see(point.position, point.getRadius());
}

void FogOfWar::see(Vec2 point, float radius) {
    if (_inPass && _marker)
        stamp(point, radius + kStampMargin);
    // Storing the inverse lets isPointVisibled compare inverse distances, where nearer means
    // larger.
    _visibleCircles.push_back({point, 1 / (radius + kVisibleMargin)});
}

void FogOfWar::stamp(Vec2 point, float radius) {
    const auto toMask = [scale = getScale()](Vec2 world) { return Vec2(world.x / scale.x, world.y / scale.y); };
    _marker->setPosition(toMask(point));
    _marker->setContentSize(engine::Size(toMask(kStampExtent * radius)));
    _marker->visit(renderer(), {});
}

void FogOfWar::seeAll() {
    // A corner is half a diagonal from the centre, so a radius of a whole one makes every point of
    // the world count as visible.
    see(_worldSize.toVec2() / 2, _worldSize.toVec2().length());
}

void FogOfWar::end() {
    _inPass = false;
    _mask->end();
}

void FogOfWar::addFadeOutPoint(Vec2 point, float radius) {
    _fadeOutPoints.push_back({point, radius});
}

bool FogOfWar::isPointVisibled(Vec2 point) const {
    return std::ranges::any_of(_visibleCircles, [point](const Circle& circle) {
        return fast_inv_distance(point, circle.centre) > circle.inverseRadius;
    });
}

void FogOfWar::update(float dt) {
    for (FadeOutPoint& point : _fadeOutPoints)
        point.life -= dt;
    std::erase_if(_fadeOutPoints, [](const FadeOutPoint& point) { return point.life <= 0; });
}

void FogOfWar::draw(engine::Renderer& renderer, const engine::DrawContext& context) {
    if (!_mask || !getProgramState())
        return;
    // Whatever a global z lifts above the units, such as their bars, still belongs under the fog.
    renderer.flush();
    getProgramState()->setUniformTexture("u_mask", _mask->getTexture());
    SpriteExt::draw(renderer, context);
}

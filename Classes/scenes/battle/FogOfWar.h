#pragma once

#include "engine/render/RenderTexture.h"
#include "toolkit/nodes/PlainNodes.h"

#include <vector>

/// The fog over the world, and the answer to whether the player sees a point. Every drawn frame stamps what is seen
/// into a small mask, white where nothing is, through which the sprite's shader shows the picture.
class FogOfWar : public SpriteExt {
public:
    bool init() override;

    /// Stretches the sprite over the world. The mask gets the sprite's own size.
    void setWorldSize(engine::Size size);

    /// The fog has to be opaque, since nothing else hides the enemy. To keep the land legible all the same, its picture
    /// is laid over this one of the empty world, and the result becomes the fog.
    void setGround(engine::RenderTexture& ground);

    // One pass. What is seen outside a pass counts until the next one, but is not drawn.
    void begin();
    void see(engine::Vec2 point, float radius);
    void seeAll();
    void end();

    /// The view that a dead unit leaves behind for two seconds.
    void addFadeOutPoint(engine::Vec2 point, float radius);

    bool isPointVisibled(engine::Vec2 point) const;

    const IntrusivePtr<engine::RenderTexture>& getRenderTexture() const { return _mask; }
    void setRenderTexture(IntrusivePtr<engine::RenderTexture> mask) { _mask = std::move(mask); }

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::DrawContext& context) override;

private:
    struct FadeOutPoint {
        /// It shrinks to nothing over its last second.
        float getRadius() const { return radius * std::clamp(life, 0.f, 1.f); }

        engine::Vec2 position;
        float radius;
        float life = 2;
    };

    struct Circle {
        engine::Vec2 centre;
        float inverseRadius;
    };

    void initializeTexture();
    void createMarker();
    void stamp(engine::Vec2 point, float radius);

    IntrusivePtr<engine::RenderTexture> _mask;
    /// The renderer copies what is drawn, so one sprite serves for every stamp.
    IntrusivePtr<engine::Sprite> _marker;
    engine::Size _worldSize;
    std::vector<FadeOutPoint> _fadeOutPoints;
    std::vector<Circle> _visibleCircles;
    bool _inPass = false;
};

#pragma once

#include "engine/render/Sprite.h"
#include "toolkit/nodes/NodeExt.h"

/// A sprite that tiles its picture over its size. The picture must be a file of its own, not part of an atlas.
class FillSprite : public Extended<engine::Sprite> {
public:
    void draw(engine::Renderer& renderer, const engine::DrawContext& context) override;
};

#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A texture to draw into, shown by a sprite that is centred on the node. What is drawn at (0, 0) lands at the
/// picture's lower left, and the result is used like any image.
class RenderTexture : public Node {
public:
    /// Sizes below one pixel are raised to one.
    RenderTexture(int width, int height);

    bool init() override { return getTexture() != nullptr; }

    Sprite* getSprite() const { return _sprite.get(); }
    Texture* getTexture() const { return _sprite->getTexture(); }

    /// Nodes visited between `begin` and `end` are drawn here. The texture's own sprite may be among them.
    void begin();
    void beginWithClear(RgbaF color);
    void end();
    void clear(RgbaF color);

private:
    IntrusivePtr<Sprite> _sprite = make<Sprite>();
};

} // namespace engine

#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// One picture within a texture.
class SpriteFrame : public RefCounted {
public:
    explicit SpriteFrame(Texture* whole) : SpriteFrame(whole, Rect({}, whole->getSize())) {}
    SpriteFrame(Texture* texture, Rect rect) : SpriteFrame(texture, rect, rect.size, {}) {}
    SpriteFrame(Texture* texture, Rect rect, Size originalSize, Vec2 trim)
        : texture(texture), rect(rect), originalSize(originalSize), trim(trim) {}

    const IntrusivePtr<Texture> texture;
    /// In pixels from the texture's top left.
    const Rect rect;
    /// The picture's size before its transparent margins were trimmed away.
    const Size originalSize;
    /// The left and the top margin.
    const Vec2 trim;
};

} // namespace engine

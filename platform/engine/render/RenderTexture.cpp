/*
 * Redirects drawing into a sprite's texture by way of the renderer's stack of targets, so `begin`
 * and `end` must pair up, also when nested.
 */
#include "engine/render/RenderTexture.h"

#include "engine/app/Director.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height) {
    _sprite->setTexture(Texture::blank(std::max(width, 1), std::max(height, 1)).get());
    addProtectedChild(_sprite, 0);
}

void RenderTexture::begin() {
    Director::shared().renderer().pushTarget(*getTexture());
}

void RenderTexture::beginWithClear(RgbaF color) {
    begin();
    Director::shared().renderer().clear(color);
}

void RenderTexture::end() {
    Director::shared().renderer().popTarget();
}

void RenderTexture::clear(RgbaF color) {
    // Pushes and pops at once, so the target in use before is current again afterwards.
    beginWithClear(color);
    end();
}

} // namespace engine

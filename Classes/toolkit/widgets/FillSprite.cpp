/*
 * Sets the texture rectangle to the node's size under repeat wrapping, again whenever the sprite
 * is dirty.
 */
#include "toolkit/widgets/FillSprite.h"

void FillSprite::draw(engine::Renderer& renderer, const engine::DrawContext& context) {
    if (isDirty() && getTexture()) {
        getTexture()->setParameters({.wrapS = engine::Wrap::Repeat, .wrapT = engine::Wrap::Repeat});
        setTextureRect({{}, getContentSize()});
    }
    Sprite::draw(renderer, context);
}

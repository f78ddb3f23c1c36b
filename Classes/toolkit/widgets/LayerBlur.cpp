/*
 * Draws a layer's content through a picture that is blurred a little more on each frame, then left
 * as it is. setIsUseBlur() makes or drops the picture, and visitWithBlur() fills, blurs and shows
 * it.
 */
#include "toolkit/widgets/LayerBlur.h"

#include "engine/app/Director.h"
#include "toolkit/resources/CustomShadersCache.h"

void LayerBlur::setIsUseBlur(bool use) {
    const engine::Size screen = engine::Director::shared().getDesignSize();
    _blurredFrames = 0;
    _picture =
        use ? engine::make<engine::RenderTexture>(static_cast<int>(screen.width), static_cast<int>(screen.height))
            : nullptr;
    if (!_picture)
        return;
    _picture->setPosition(_picture->getTexture()->getSize().toVec2() / 2);
    _picture->getSprite()->setProgram(CustomShadersCache::shared().program("shaders/bloor").get());
}

void LayerBlur::visitWithBlur(engine::Renderer& renderer, const engine::DrawContext& parent) {
    constexpr unsigned kFrameBudget = 10;
    if (!_picture || !isBlurActive()) {
        // Starting from 0 makes the next activation capture the content afresh.
        _blurredFrames = 0;
        return visitContent(renderer, parent);
    }

    engine::Sprite& sprite = *_picture->getSprite();
    // Frame 0 captures the content, and frames 1 to 9 each blur the picture once more. From 10 on
    // it is only shown, so later changes in the content stay unseen while the blur lasts.
    if (_blurredFrames == 0) {
        _picture->beginWithClear({0, 0, 0, 0});
        visitContent(renderer, parent);
        _picture->end();
    } else if (_blurredFrames < kFrameBudget) {
        // The blurred copy replaces the picture; laid over it, soft edges would harden with every pass.
        sprite.setBlendFunc(engine::kBlendDisable);
        _picture->begin();
        _picture->visit(renderer, {});
        _picture->end();
        sprite.setBlendFunc(engine::kBlendPremultiplied);
    }
    _picture->visit(renderer, parent);
    // Stops at the budget, so the counter cannot wrap round to 0 and capture again.
    _blurredFrames = std::min(_blurredFrames + 1, kFrameBudget);
}

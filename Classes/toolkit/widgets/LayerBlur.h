#pragma once

#include "engine/render/RenderTexture.h"

/// A second base for a layer that can show itself blurred. Its content is captured once, blurred a little more in each
/// of the next frames, and from then on only the finished picture is drawn.
class LayerBlur {
public:
    bool getIsUseBlur() const { return static_cast<bool>(_picture); }
    void setIsUseBlur(bool use);

    /// The layer calls this from its `visit` while it uses blur.
    void visitWithBlur(engine::Renderer& renderer, const engine::DrawContext& parent);

protected:
    ~LayerBlur() = default;

    virtual bool isBlurActive() const = 0;
    /// Draws the layer as it is.
    virtual void visitContent(engine::Renderer& renderer, const engine::DrawContext& parent) = 0;

private:
    IntrusivePtr<engine::RenderTexture> _picture;
    unsigned _blurredFrames = 0;
};

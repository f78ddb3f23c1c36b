#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Where an image name is looked up.
enum class ImageSource { File, Atlas };

/// A picture, stretched to the node's content size: evenly, or in nine slices that keep its borders as they are.
class Sprite : public Node {
public:
    /// Empty when the file cannot be loaded.
    static IntrusivePtr<Sprite> fromFile(const std::string& name);
    static IntrusivePtr<Sprite> fromFrame(SpriteFrame* frame);

    Sprite() { setAnchor({0.5f, 0.5f}); }

    // A new picture gives the sprite its size. Null, or a name that finds nothing, changes nothing.
    void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture);
    bool setImage(const std::string& name, ImageSource source);
    /// In pixels from the top left. Beyond its edges the texture wraps as its parameters say.
    void setTextureRect(const Rect& rect);

    /// Null for an empty sprite.
    SpriteFrame* getFrame() const { return _frame.get(); }
    Texture* getTexture() const { return _frame ? _frame->texture.get() : nullptr; }
    /// Zero for an empty sprite.
    Size getOriginalSize() const { return _frame ? _frame->originalSize : Size(); }

    /// The part that stretches, in fractions of the picture from its top left. Zero: all of it.
    const Rect& getCenterRect() const { return _centerRect; }
    void setCenterRect(const Rect& fractions) { _centerRect = fractions; }
    /// The same in pixels of the present picture.
    void setCapInsets(const Rect& pixels);

    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }

    /// Whether the picture or the size has changed since the last draw.
    bool isDirty() const { return _dirty; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const DrawContext& context) override;

    /// Draws only what lies in a convex piece of the sprite, given in fractions of its size.
    void drawPiece(Renderer& renderer, const DrawContext& context, const std::array<Vec2, 4>& corners) const;
    void drawPart(Renderer& renderer, const DrawContext& context, const Rect& fractions) const;

private:
    /// A rectangle of the node's space with the texture coordinates that fill it.
    struct Patch {
        Rect area;
        Rect uv;
    };

    Material material() const;
    Patch wholePatch() const;
    template <class Take>
    void forEachPatch(const Take& take) const;

    IntrusivePtr<SpriteFrame> _frame;
    Rect _centerRect;
    BlendFunc _blend = kBlendPremultiplied;
    bool _dirty = false;
};

} // namespace engine

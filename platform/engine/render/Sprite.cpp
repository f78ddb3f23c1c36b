/*
 * Turns a frame, which is a rectangle of a texture, into quads for the renderer. The setters for
 * pictures all end in `setFrame`, which also sets the content size, so a size of one's own must be
 * set after the picture. Drawing goes through patches, each pairing an area of the node with
 * texture coordinates: one patch for an even stretch, up to nine with a center rect. `draw` adds
 * them whole, `drawPart` cuts them to a rectangle, and `drawPiece` maps free corners onto the
 * single patch.
 */
#include "engine/render/Sprite.h"

#include "engine/app/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

/// The four edges of the three slices along one axis, on the screen and in the picture.
struct Cuts {
    std::array<float, 4> shown;
    std::array<float, 4> source;
};

/// Borders that do not fit shrink together.
Cuts cut(float shownLength, float sourceStart, float sourceLength, float centerStart, float centerLength) {
    const float before = centerStart * sourceLength;
    const float after = (1 - centerStart - centerLength) * sourceLength;
    // With borders of 20 and 20, a length of 50 is cut at 0, 20, 30, 50. A length of 30 shrinks
    // them by 0.75 to 0, 15, 15, 30, which leaves no middle. The source cuts stay as they are.
    const float shrink = before + after > std::abs(shownLength) ? shownLength / (before + after) : 1;
    const float sourceEnd = sourceStart + sourceLength;
    return {{0, before * shrink, shownLength - after * shrink, shownLength},
            {sourceStart, sourceStart + before, sourceEnd - after, sourceEnd}};
}

Vec2 uvAt(const Rect& area, const Rect& uv, Vec2 point) {
    // Linear in both axes, with y turned over because v is counted from the top. The area must not
    // be empty, as its size is the divisor.
    return uv.origin + Vec2((point.x - area.minX()) / area.size.width * uv.size.width,
                            (area.maxY() - point.y) / area.size.height * uv.size.height);
}

} // namespace

IntrusivePtr<Sprite> Sprite::fromFile(const std::string& name) {
    const auto sprite = make<Sprite>();
    return sprite->setImage(name, ImageSource::File) ? sprite : nullptr;
}

IntrusivePtr<Sprite> Sprite::fromFrame(SpriteFrame* frame) {
    auto sprite = frame ? make<Sprite>() : nullptr;
    if (sprite)
        sprite->setFrame(frame);
    return sprite;
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // Compared here as well as in `setContentSize`, since another frame of the same size would
    // otherwise go unnoticed. The flag stays up until `draw`.
    _dirty |= _frame != frame;
    _frame = frame;
    setContentSize(frame->originalSize);
}

void Sprite::setTexture(Texture* texture) {
    // When the whole of this texture is already shown, its frame is kept, so the sprite does not
    // become dirty for the same picture. The size is still reset.
    if (texture && texture == getTexture() && _frame->rect == Rect({}, texture->getSize()))
        setFrame(_frame.get());
    else if (texture)
        setFrame(make_intrusive<SpriteFrame>(texture).get());
}

bool Sprite::setImage(const std::string& name, ImageSource source) {
    if (source == ImageSource::Atlas) {
        SpriteFrame* frame = Director::shared().frames().find(name);
        // A null frame is ignored there, so a failed lookup leaves the old picture and is reported
        // by the result alone.
        setFrame(frame);
        return frame != nullptr;
    }
    Texture* texture = name.empty() ? nullptr : Director::shared().textures().add(name);
    setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
    if (_frame)
        setFrame(make_intrusive<SpriteFrame>(getTexture(), rect).get());
}

void Sprite::setCapInsets(const Rect& pixels) {
    // Insets (20, 20, 60, 60) of a 100 by 100 picture are stored as (0.2, 0.2, 0.6, 0.6). Without
    // a size there is nothing to divide by, and the call does nothing.
    if (const Size size = getOriginalSize(); size.width > 0 && size.height > 0)
        _centerRect = Transform::scaling(1 / size.width, 1 / size.height).apply(pixels);
}

void Sprite::setContentSize(Size size) {
    _dirty |= size != getContentSize();
    Node::setContentSize(size);
}

Material Sprite::material() const {
    return {getTexture(), getProgramState(), _blend, getGlobalZOrder()};
}

Sprite::Patch Sprite::wholePatch() const {
    const SpriteFrame& frame = *_frame;
    const Size size = getContentSize();
    const Vec2 stretch(size.width / frame.originalSize.width, size.height / frame.originalSize.height);
    // The trim gives the top margin, but areas start at the bottom. A picture of 100 by 50 trimmed
    // by (10, 5) to 80 by 40 has 5 left below; shown at 200 by 100, it fills 160 by 80 from (20,
    // 10).
    const float bottomMargin = frame.originalSize.height - frame.trim.y - frame.rect.size.height;
    return {{frame.trim.x * stretch.x, bottomMargin * stretch.y, frame.rect.size.width * stretch.x,
             frame.rect.size.height * stretch.y},
            frame.texture->toUv(frame.rect)};
}

template <class Take>
void Sprite::forEachPatch(const Take& take) const {
    if (!_frame || _frame->rect.size.width <= 0 || _frame->rect.size.height <= 0)
        return;
    if (_centerRect == Rect())
        return take(wholePatch());

    const Rect& source = _frame->rect;
    const Size size = getContentSize();
    const Cuts across = cut(size.width, source.minX(), source.size.width, _centerRect.minX(), _centerRect.size.width);
    const Cuts down = cut(size.height, source.minY(), source.size.height, _centerRect.minY(), _centerRect.size.height);
    const auto length = [](const std::array<float, 4>& edges, int slice) { return edges[slice + 1] - edges[slice]; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows are counted from the top while y runs up, so a row starts at its lower cut:
            // with cuts 0, 20, 80, 100, row 0 lies at y 80.
            const Rect area(across.shown[column], size.height - down.shown[row + 1], length(across.shown, column),
                            length(down.shown, row));
            const Rect pixels(across.source[column], down.source[row], length(across.source, column),
                              length(down.source, row));
            // Passes over slices without area, such as a border of zero or a middle that shrinking
            // has used up.
            if (area.size.width > 0 && area.size.height > 0)
                take(Patch{area, _frame->texture->toUv(pixels)});
        }
    }
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
    _dirty = false;
    forEachPatch([&](const Patch& patch) { renderer.add(material(), context, patch.area, patch.uv); });
}

void Sprite::drawPart(Renderer& renderer, const DrawContext& context, const Rect& fractions) const {
    const Rect part = Transform::scaling(getContentSize().width, getContentSize().height).apply(fractions);
    forEachPatch([&](const Patch& patch) {
        // Cutting the finished patches, not the picture, keeps the borders of a partly shown
        // nine-slice sprite at their size. The texture coordinates are cut in the same proportion.
        const Rect area = patch.area.intersection(part);
        if (area.size.width <= 0 || area.size.height <= 0)
            return;
        const Vec2 topLeft = uvAt(patch.area, patch.uv, {area.minX(), area.maxY()});
        const Vec2 bottomRight = uvAt(patch.area, patch.uv, {area.maxX(), area.minY()});
        renderer.add(material(), context, area, Rect(topLeft, Size(bottomRight - topLeft)));
    });
}

void Sprite::drawPiece(Renderer& renderer, const DrawContext& context, const std::array<Vec2, 4>& corners) const {
    if (!_frame)
        return;
    // Uses the evenly stretched patch whatever the center rect is. Corners are mapped one by one
    // because they need not form a rectangle.
    const Patch patch = wholePatch();
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](Vec2 fraction) {
        const Vec2 point =
            patch.area.origin + Vec2(fraction.x * patch.area.size.width, fraction.y * patch.area.size.height);
        return Vertex{point, uvAt(patch.area, patch.uv, point), {}};
    });
    renderer.add(material(), context, quad);
}

} // namespace engine

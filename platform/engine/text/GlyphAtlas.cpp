/*
 * Copies a glyph's coverage into the current page and returns where it lies there and where it
 * belongs around the pen. Glyphs go side by side on a shelf as high as its tallest glyph; a full
 * shelf starts another below it, and a full page gives way to a new one.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {

Glyph GlyphAtlas::add(const Coverage& coverage, int pixelsPerEm) {
    constexpr int kPageSize = 1024;
    // A clear margin lets the edges fade out when the glyph is scaled.
    const int width = coverage.width + 2;
    const int height = coverage.height + 2;
    if (coverage.values.empty() || width > kPageSize || height > kPageSize)
        return {};

    // The shelf must wrap before the page is checked, as the new shelf may lie too low for this
    // glyph.
    if (_x + width > kPageSize) {
        _x = 0;
        _shelfTop = _shelfBottom;
    }
    if (!_page || _shelfTop + height > kPageSize) {
        _page = Texture::blank(kPageSize, kPageSize);
        _x = _shelfTop = _shelfBottom = 0;
    }
    if (!_page)
        return {};

    Image image(coverage.width, coverage.height);
    std::ranges::transform(coverage.values, image.pixels.begin(), [](std::uint8_t v) { return Rgba(v, v, v, v); });
    _page->device().write(_x + 1, _shelfTop + 1, image);

    const float em = 1.f / static_cast<float>(pixelsPerEm);
    // Includes the margin of one pixel. With top 10 and coverage height 12, `height` is 14 and the
    // lower edge is 10 + 1 - 14 = -3.
    const Rect area(coverage.left - 1, coverage.top + 1 - height, width, height);
    const Rect pixels(std::exchange(_x, _x + width), _shelfTop, width, height);
    _shelfBottom = std::max(_shelfBottom, _shelfTop + height);
    return {_page, _page->toUv(pixels), Transform::scaling(em, em).apply(area)};
}

} // namespace engine

/*
 * Draws a row of dots from the current page and the count, as the dot picture or, without one, as
 * plain squares.
 */
#include "engine/widgets/PageIndicator.h"

namespace engine {

void PageIndicator::draw(Renderer& renderer, const DrawContext& context) {
    constexpr Size kPlainDot(12, 12);
    const Size dot = _dot->getFrame() ? _dot->getContentSize() : kPlainDot;
    for (int page = 0; page < _count; ++page) {
        // The gap lies between the dots' edges: three plain dots, 12 wide and 16 apart, are
        // centred at -28, 0 and 28.
        const float x = (static_cast<float>(page) - static_cast<float>(_count - 1) / 2) * (dot.width + _gap);
        const DrawContext placed{context.transform * Transform::translation(Vec2(x, 0) - dot.toVec2() / 2),
                                 context.tint * RgbaF(page == _current ? _selectedColor : _otherColor)};
        if (_dot->getFrame())
            _dot->draw(renderer, placed);
        else
            renderer.add({}, placed, Rect({}, dot), {});
    }
}

} // namespace engine

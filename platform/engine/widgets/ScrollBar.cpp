/*
 * Draws scroll marks from the view size and content rectangle last passed to follow. A scroll
 * starts a timer that update runs down, and draw turns what is left of it into opacity: full at
 * first, then fading over the last 0.3 seconds.
 */
#include "engine/widgets/ScrollBar.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kShowSeconds = 0.8f;
constexpr float kFadeSeconds = 0.3f;

/// The start and the length of the mark along one axis.
std::pair<float, float> mark(float view, float contentStart, float contentLength) {
    // A view of 200 on content of 800 gives a mark 50 long; content starting at -300 puts it at
    // 75, the middle of its 150 of travel. The content must be longer than the view, which draw
    // checks first, or the clamp's range would be reversed. The clamp keeps the mark inside during
    // an overdrag.
    const float length = view * view / contentLength;
    return {std::clamp(-contentStart * view / contentLength, 0.f, view - length), length};
}

} // namespace

void ScrollBar::follow(Size view, const Rect& content, bool scrolled) {
    setContentSize(view);
    _content = content;
    if (scrolled) {
        _showFor = kShowSeconds;
        scheduleUpdate();
    }
}

void ScrollBar::draw(Renderer& renderer, const DrawContext& context) {
    DrawContext faded = context;
    faded.tint.a *= _hidesItself ? std::min(1.f, _showFor / kFadeSeconds) : 1;
    const Size view = getContentSize();
    if (view.width > 0 && _content.size.width > view.width) {
        const auto [start, length] = mark(view.width, _content.minX(), _content.size.width);
        renderer.add({}, faded, Rect(start, 0, length, _width), {});
    }
    if (view.height > 0 && _content.size.height > view.height) {
        const auto [start, length] = mark(view.height, _content.minY(), _content.size.height);
        renderer.add({}, faded, Rect(view.width - _width, start, _width, length), {});
    }
}

} // namespace engine

/*
 * Makes a pager out of a horizontal scroll view. addPage, removeAllPages and setContentSize end in
 * arrangePages, which gives each page the view's size and jumps to the current one. When a finger
 * lets go, onReleased chooses a page and scrollToPage glides to it; _current changes as the turn
 * starts, not when it ends.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace engine {

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setLayoutType(Type::Horizontal);
    scrollBar().setVisible(false);
    _indicator->setVisible(false);
    addProtectedChild(_indicator, 1);
}

void PageView::addPage(const IntrusivePtr<Widget>& page) {
    addChild(page);
    arrangePages();
}

void PageView::removeAllPages() {
    removeAllChildren();
    arrangePages();
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? dynamic_cast<Widget*>(getChildren()[index].get()) : nullptr;
}

void PageView::scrollToPage(int index, float duration) {
    if (!getPage(index))
        return;
    _current = index;
    _indicator->show(_current, getPageCount());
    glideTo({-getContentSize().width * static_cast<float>(index), 0}, duration);
}

void PageView::setContentSize(Size size) {
    constexpr float kIndicatorHeight = 0.06f;
    ScrollView::setContentSize(size);
    _indicator->setPosition({size.width / 2, size.height * kIndicatorHeight});
    arrangePages();
}

void PageView::onReleased(Vec2 velocity) {
    // A page is turned by dragging it a fifth of the way, or by a flick that would carry it that far.
    constexpr float kTurningShare = 0.2f;
    constexpr float kFlickSeconds = 0.15f;
    // Without pages the clamp below would get an upper end of -1 under its lower end of 0; without
    // a width the division has no meaning.
    if (_current < 0 || getContentSize().width <= 0)
        return;
    // Where the flick would end, in pages. At 400 wide, let go at x = -420 with -200 a second,
    // that is 450 / 400 = 1.125: only 0.125 past page 1, so page 1 comes back.
    const float pages = -(getInnerPosition().x + velocity.x * kFlickSeconds) / getContentSize().width;
    const float turned = pages - static_cast<float>(_current);
    // One release turns one page at most, however fast the flick.
    const int step = std::abs(turned) < kTurningShare ? 0 : turned > 0 ? 1 : -1;
    scrollToPage(std::clamp(_current + step, 0, getPageCount() - 1));
}

void PageView::arrangePages() {
    const Size page = getContentSize();
    for (const auto& child : getChildren())
        child->setContentSize(page);
    innerContainer().setContentSize(page);
    setInnerSize({page.width * static_cast<float>(getPageCount()), page.height});
    doLayout();
    // The first page added turns -1 into 0, and removing the last one gives -1 again. scrollToPage
    // ignores -1, so the indicator is told here.
    _current = std::min(std::max(_current, 0), getPageCount() - 1);
    _indicator->show(_current, getPageCount());
    scrollToPage(_current, 0);
}

} // namespace engine

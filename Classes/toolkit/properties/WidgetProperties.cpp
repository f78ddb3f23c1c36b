/*
 * Supplies the rows for buttons, scroll views, page views and layouts. Most rows feed a converted
 * value to one setter; scroll bar and page indicator settings are redirected from the view to its
 * inner part. `setEnabled` and the "sound" row decline a node that is no button, while the others
 * count as taken by whatever node they meet. The engine's types are imported one by one, and
 * `Button` is not among them.
 */
#include "engine/widgets/PageView.h"
#include "toolkit/layout/CallbackProviders.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/properties/PropertyTable.h"
#include "toolkit/widgets/Button.h"

#include <ranges>
#include <span>

namespace xmlLoader {

using engine::Layout;
using engine::Node;
using engine::PageIndicator;
using engine::ScrollBar;
using engine::ScrollView;

namespace {

bool setCallback(Node& node, Value word) {
    // The word is resolved once, when the property is set, and not at each click; whoever answers
    // it must be in place by then.
    const Callback callback = get_callback_by_description(word);
    // The check precedes the type test, so an unanswered word is reported for other nodes too. An
    // empty word is no error.
    if (!callback && !word.empty())
        layoutDiagnostics::report("nobody answers the callback", word);
    return on<Button>(node, [&](Button& button) { button.setClickCallback(callback); });
}

bool setEnabled(Node& node, Value value) {
    return when<Button>(node, [&](Button& button) { button.setEnabled(strToBool(value)); });
}

bool setSwallowTouches(Node& node, Value value) {
    const auto set = [&](engine::Widget& widget) { widget.setSwallowTouches(strToBool(value)); };
    // One action on the common base class serves both kinds. The scroll view is tried only if the
    // node is no button.
    return when<Button>(node, set) || on<ScrollView>(node, set);
}

bool setDirection(Node& node, Value value) {
    using Direction = ScrollView::Direction;
    // Chosen by first letter, with horizontal as the fallback for unknown words.
    const Direction direction = value.starts_with('v')   ? Direction::Vertical
                                : value.starts_with('b') ? Direction::Both
                                                         : Direction::Horizontal;
    // An empty value leaves the direction as it is, in contrast to `setLayoutType`, where it
    // selects `Absolute`.
    return value.empty() || on<ScrollView>(node, [&](ScrollView& view) { view.setDirection(direction); });
}

bool setLayoutType(Node& node, Value value) {
    using Type = Layout::Type;
    const Type type = value.starts_with('v')   ? Type::Vertical
                      : value.starts_with('h') ? Type::Horizontal
                      : value.starts_with('r') ? Type::Relative
                                               : Type::Absolute;
    return on<Layout>(node, [&](Layout& layout) { layout.setLayoutType(type); });
}

/// A vertical layout takes its last child's bottom edge as its height, which may well be negative: the drop-down menu
/// measures its list that way.
void fitToLastChild(Layout& layout) {
    const Node::Children& children = layout.getChildren();
    // Searches from the back, so hidden children at the end add nothing to the size.
    const auto last =
        std::find_if(children.rbegin(), children.rend(), [](const auto& child) { return child->isVisible(); });
    // Stays null without a visible child, or if the last visible one is no widget. The size is
    // then left alone; no earlier child is tried instead.
    const auto* widget = last != children.rend() ? dynamic_cast<const engine::Widget*>(last->get()) : nullptr;
    // Only the axis of the layout changes: with the last child's right edge at 250, a horizontal
    // layout 100 high becomes 250 by 100. Relative and absolute layouts keep their size.
    if (widget && layout.getLayoutType() == Layout::Type::Horizontal)
        layout.setContentSize({widget->getRightBoundary(), layout.getContentSize().height});
    else if (widget && layout.getLayoutType() == Layout::Type::Vertical)
        layout.setContentSize({layout.getContentSize().width, widget->getBottomBoundary()});
    // The children were arranged for the old size, so they are arranged again.
    layout.doLayout();
}

bool doLayout(Node& node, Value value) {
    return on<Layout>(node, [&](Layout& layout) {
        // Has to come before `fitToLastChild`, which reads the children's edges and needs them at
        // their final places.
        layout.doLayout();
        if (value == "auto_size")
            fitToLastChild(layout);
    });
}

template <auto setter>
bool setsScrollBar(Node& node, Value value) {
    // `sets` casts the bar from `Node` to the setter's class, so setters of `Node` and of
    // `ScrollBar` both work here.
    return on<ScrollView>(node, [&](ScrollView& view) { sets<setter>(view.scrollBar(), value); });
}

bool setScrollBarColorAndOpacity(Node& node, Value value) {
    // The colour is parsed while the lambda is built, before the type test, and is captured by
    // value.
    return on<ScrollView>(node, [color = strToColor4B(value)](ScrollView& view) {
        view.scrollBar().setColor(color.rgb());
        // The fourth component becomes the bar's opacity; "scrollbarcolor" leaves the opacity
        // untouched.
        view.scrollBar().setOpacity(color.a);
    });
}

template <auto setter>
bool setsIndicator(Node& node, Value value) {
    // The keyword acts on the indicator alone: "indicator_enabled" shows or hides the dots' node,
    // not the page view.
    return on<engine::PageView>(node, [&](engine::PageView& view) { sets<setter>(view.indicator(), value); });
}

constexpr PropertyRow kRows[] = {
    {kCallback, "callback", setCallback},
    {kEnabled, "enabled", setEnabled},
    {kScaleEffect, "scale_effect", sets<&Button::setScaleEffect>},
    {kSound, "sound", setsOrDeclines<&Button::setSoundOnClick>},
    {kSwallowTouches, "swallowtouches", setSwallowTouches},
    {kClipping, "clipping", sets<&Layout::setClipping>},
    {kLayoutType, "layout_type", setLayoutType},
    {kDoLayout, "do_layout", doLayout},
    {kDirection, "direction", setDirection},
    {kInnerPos, "inner_pos", sets<&ScrollView::setInnerPosition>},
    {kInnerSize, "inner_size", sets<&ScrollView::setInnerSize>},
    {kInertiaScroll, "inertiascroll", sets<&ScrollView::setInertia>},
    {kBounce, "bounce", sets<&ScrollView::setBounce>},
    {kScrollBarWidth, "scrollbarwidth", setsScrollBar<&ScrollBar::setWidth>},
    {kScrollBarColor, "scrollbarcolor", setsScrollBar<&Node::setColor>},
    {kScrollBarColor4, "scrollbarcolor4", setScrollBarColorAndOpacity},
    {kScrollBarAutoHide, "scrollbarautohide", setsScrollBar<&ScrollBar::setAutoHide>},
    {kIndicatorEnabled, "indicator_enabled", setsIndicator<&Node::setVisible>},
    {kIndicatorPosition, "indicator_position", setsIndicator<&Node::setPosition>},
    {kIndicatorSpace, "indicator_space", setsIndicator<&PageIndicator::setSpacing>},
    {kIndicatorColorSelected, "indicator_color_selected", setsIndicator<&PageIndicator::setSelectedColor>},
    {kIndicatorColorNonActive, "indicator_color_non_active", setsIndicator<&PageIndicator::setOtherColor>},
};

} // namespace

std::span<const PropertyRow> widgetProperties() {
    return kRows;
}

} // namespace xmlLoader

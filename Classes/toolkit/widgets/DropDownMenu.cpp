/*
 * Builds a menu from a header button, a scrolling list with a content layout inside it, and a huge
 * invisible button that catches taps outside. The list's visibility is the open state itself:
 * show() sets it, and isOpen() reads it. Children go to the content layout, and arrange() then
 * measures them and sizes the list to fit, up to the menu height.
 */
#include "toolkit/widgets/DropDownMenu.h"

#include "toolkit/properties/Properties.h"

#include <algorithm>

bool DropDownMenu::init() {
    constexpr float kCoversEverything = 99999;
    constexpr int kBehindEverything = -9999;

    _header->setName("button");
    _header->setClickCallback([this](engine::RefCounted*) { switchState(); });
    // The base method is named because this class's own addChild() would put the header among the
    // items.
    Widget::addChild(_header);

    _list->setName("scroll");
    // The list stays at the menu's origin, so anchoring it by its top left corner makes it hang
    // below the header.
    _list->setAnchor({0, 1});
    _list->setBounce(true);
    Widget::addChild(_list);

    _content->setName("content");
    _content->setLayoutType(engine::Layout::Type::Vertical);
    _content->setAnchor({0.5f, 0});
    _list->addChild(_content);

    _closeCatcher->setName("button_close");
    _closeCatcher->setScale(kCoversEverything);
    _closeCatcher->setOpacity(0);
    _closeCatcher->setLocalZOrder(kBehindEverything);
    // The tap that closes the list can still reach what lies under it.
    _closeCatcher->setSwallowTouches(false);
    _closeCatcher->setClickCallback([this](engine::RefCounted*) { close(); });
    Widget::addChild(_closeCatcher);

    // Needs all the parts in place, because it hides the list and the catcher and sets the
    // header's image.
    close();
    return true;
}

void DropDownMenu::addItem(const std::string& title, const std::function<void()>& callback) {
    const auto item = engine::make<engine::Button>("square.png");
    item->title().setString(title);
    item->setSwallowTouches(false);
    item->setClickCallback([this, callback](engine::RefCounted*) {
        if (callback)
            callback();
        close();
    });
    addChild(item);
}

void DropDownMenu::arrange() {
    const engine::Size header = _header->getContentSize();
    // The override in this class would call arrange() again without end.
    Widget::setContentSize(header);
    _header->setPosition(header.toVec2() / 2);

    // The items hang down from the content's origin, so it is measured, and left, with no size of its own.
    _content->setContentSize({});
    xmlLoader::setProperty(_content.get(), xmlLoader::kDoLayout, "auto_size");
    // Items below the origin give a negative height. Three items of 40 without gaps measure -120,
    // so the height is 120 and the list is 120 tall. Ten of them make 400: the list stops at the
    // default 300 and scrolls over the rest.
    const float height = -_content->getContentSize().height;
    _content->setContentSize({});
    _content->doLayout();

    // The list is at least as wide as the header, but has no width while it is empty.
    float width = _content->getChildren().empty() ? 0 : header.width;
    for (const auto& item : _content->getChildren())
        width = std::max(width, item->getContentSize().width);
    _list->setContentSize({width, std::min(_menuHeight, height)});
    _list->setInnerSize({width, height});
    // Puts the origin at the top of the inner area, so the items hang down through it to 0.
    _content->setPosition({0, height});
}

bool DropDownMenu::setProperty(const std::string& keyword, const std::string& value) {
    if (keyword == "menu_height") {
        // Only stored here; the next arrange() applies it.
        _menuHeight = strToFloat(value);
    } else if (keyword == "image_normal" || keyword == "image_open") {
        (keyword == "image_open" ? _openImage : _closedImage) = value;
        setImage();
    } else if (keyword == "text" || keyword == "font" || keyword == "fontttf" || keyword == "fontsize") {
        xmlLoader::setProperty(_header.get(), keyword, value);
    } else {
        return NodeExt::setProperty(keyword, value);
    }
    return true;
}

void DropDownMenu::addChild(const IntrusivePtr<engine::Node>& child) {
    _content->addChild(child);
    arrange();
}

// The size is the header's alone, and the list's follows from its items.
void DropDownMenu::setContentSize(engine::Size size) {
    _header->setContentSize(size);
    arrange();
}

void DropDownMenu::onEnter() {
    Widget::onEnter();
    arrange();
}

void DropDownMenu::show(bool open) {
    _list->setVisible(open);
    _closeCatcher->setVisible(open);
    // Must follow the change of visibility, from which setImage() learns which image to use.
    setImage();
}

void DropDownMenu::setImage() {
    // Without an image for this state the header keeps the one it has.
    if (const std::string& image = isOpen() ? _openImage : _closedImage; !image.empty())
        xmlLoader::setProperty(_header.get(), xmlLoader::kImageN, image);
}

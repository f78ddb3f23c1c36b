/*
 * Lays a text field over a background picture and sizes the two together.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

namespace engine {

EditBox::EditBox() {
    _background->setAnchor({});
    _field->setCursorEnabled(true);
    addProtectedChild(_background, -1);
    addProtectedChild(_field, -1);
}

bool EditBox::initWithSizeAndBackground(Size size, const std::string& image) {
    const bool loaded = _background->setImage(image, ImageSource::File);
    setContentSize(size);
    return loaded;
}

void EditBox::setContentSize(Size size) {
    constexpr float kPadding = 12;
    Widget::setContentSize(size);
    _background->setContentSize(size);
    // The field leaves 12 points free at each side: a box 200 wide gives it 176, and one under 24
    // gives 0 instead of a negative width.
    _field->setContentSize({std::max(0.f, size.width - 2 * kPadding), size.height});
    _field->setPosition(size.toVec2() / 2);
}

} // namespace engine

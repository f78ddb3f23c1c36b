/*
 * Edits text shown by one label, with a second label as the placeholder while it is empty. Typing
 * and deleting both go through setString, which applies the length limit, restarts the cursor's
 * blink and refreshes the labels; then the change is reported to the callback. The event
 * dispatcher holds the keyboard focus, so hasKeyboard asks it, and onFocusChanged starts and stops
 * the updates.
 */
#include "engine/widgets/TextField.h"

#include "base/Utf8.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr Rgb kPlaceholderColor{150, 150, 150};
constexpr float kCursorWidth = 3;
constexpr float kBlinkSeconds = 1;

EventDispatcher& events() {
    return Director::shared().events();
}

} // namespace

TextField::TextField() {
    for (Label* label : {_label.get(), _placeholder.get()}) {
        label->setAnchor({});
        label->setVerticalAlignment(VAlign::Center);
        addProtectedChild(label, -1);
    }
    _placeholder->setColor(kPlaceholderColor);
    setTouchEnabled(true);
}

TextField::~TextField() {
    // The dispatcher may still have this field as its focus and must not keep a pointer to a
    // destroyed one.
    events().forget(this);
}

void TextField::setString(const std::string& text) {
    // Decoded so that the limit counts characters, not bytes, and never cuts one in two: with a
    // limit of 3, four umlauts of two bytes each become three, in six bytes. A limit of 0 means
    // none.
    std::u32string characters = decodeUtf8(text);
    if (_maxLength > 0 && characters.size() > _maxLength)
        characters.resize(_maxLength);
    _text = encodeUtf8(characters);
    _cursorTime = 0;
    refresh();
}

void TextField::setPlaceholder(const std::string& text) {
    _placeholder->setString(text);
    refresh();
}

void TextField::setFontName(const std::string& name) {
    _label->setFontName(name);
    _placeholder->setFontName(name);
    refresh();
}

void TextField::setFontSize(float size) {
    _label->setFontSize(size);
    _placeholder->setFontSize(size);
    refresh();
}

void TextField::setHorizontalAlignment(HAlign alignment) {
    _label->setHorizontalAlignment(alignment);
    _placeholder->setHorizontalAlignment(alignment);
}

bool TextField::hasKeyboard() const {
    return events().getFocus() == this;
}

void TextField::attachKeyboard() {
    events().focus(this);
}

void TextField::detachKeyboard() {
    // Without this check, a field that lacks the focus would take the keyboard from the one that
    // has it.
    if (hasKeyboard())
        events().focus(nullptr);
}

void TextField::setContentSize(Size size) {
    // The size asked for goes to the labels; the widget's own is then read back from one of them
    // in refresh.
    _label->setDimensions(size);
    _placeholder->setDimensions(size);
    refresh();
}

void TextField::onExit() {
    // Silently: a window that is closing or being covered must not act on its field.
    events().forget(this);
    Widget::onExit();
}

void TextField::draw(Renderer& renderer, const DrawContext& context) {
    // The cursor shows in the first half of each second, so setting _cursorTime to 0 makes it
    // visible right after an edit.
    if (!_cursorEnabled || !hasKeyboard() || std::fmod(_cursorTime, kBlinkSeconds) > kBlinkSeconds / 2)
        return;
    const Size size = getContentSize();
    // Relies on the numeric values of HAlign: 0 puts the cursor at the left edge, 1 in the middle,
    // 2 at the right.
    const float emptyAt = size.width * static_cast<float>(_label->getHorizontalAlignment()) / 2;
    const float x = _text.empty() ? emptyAt : _label->getEndOfText().x;
    const float height = _label->getFontSize();
    renderer.add({.globalZ = getGlobalZOrder()}, context, Rect(x + 1, (size.height - height) / 2, kCursorWidth, height),
                 {});
}

bool TextField::onTouchBegan(Touch& touch) {
    const bool pressed = Widget::onTouchBegan(touch);
    // A touch that the widget does not accept gives the keyboard up.
    pressed ? attachKeyboard() : detachKeyboard();
    return pressed;
}

void TextField::insertText(std::string_view text) {
    // A line break ends the input: "ab\ncd" adds "ab", drops the rest and detaches the keyboard,
    // while a lone "\n" only detaches.
    const std::size_t lineEnd = text.find('\n');
    // The callback may release the last other reference to the field, which is still used after
    // the report.
    const IntrusivePtr<TextField> held = this;
    if (lineEnd != 0) {
        setString(_text + std::string(text.substr(0, lineEnd)));
        report(Change::Inserted);
    }
    if (lineEnd != std::string_view::npos)
        detachKeyboard();
}

void TextField::deleteBackward() {
    if (_text.empty())
        return;
    // Removes a whole character, which may be several bytes long in _text.
    const std::u32string characters = decodeUtf8(_text);
    setString(encodeUtf8(std::u32string_view(characters).substr(0, characters.size() - 1)));
    report(Change::Deleted);
}

void TextField::onFocusChanged(bool focused) {
    // Two reports follow, and the callback may let go of the field during the first.
    const IntrusivePtr<TextField> held = this;
    focused ? scheduleUpdate() : unscheduleUpdate();
    _cursorTime = 0;
    report(focused ? Change::Attached : Change::Detached);
    report(focused ? Change::KeyboardWillShow : Change::KeyboardWillHide);
}

void TextField::refresh() {
    _label->setString(_text);
    _placeholder->setVisible(_text.empty());
    // The base setter is named because this class's own calls refresh, which would recurse without
    // end.
    Widget::setContentSize((_text.empty() ? _placeholder : _label)->getContentSize());
}

void TextField::report(Change change) {
    // Calls a copy, so the callback may replace _changeCallback, or destroy the field with it,
    // while it is still running.
    if (const auto callback = _changeCallback)
        callback(change);
}

} // namespace engine

#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// One line of text that the player types. A tap on it takes the keyboard; Return or a tap elsewhere lets it go.
/// It is as large as its text until it is given a size.
class TextField : public Widget, private TextInput {
public:
    enum class Change { Attached, Detached, Inserted, Deleted, KeyboardWillShow, KeyboardWillHide };

    TextField();
    ~TextField() override;

    const std::string& getString() const { return _text; }
    /// Cut to the maximum length.
    void setString(const std::string& text);
    void setPlaceholder(const std::string& text);
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t length) { _maxLength = length; }
    void setCursorEnabled(bool enabled) { _cursorEnabled = enabled; }

    /// For both the text and the placeholder.
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setHorizontalAlignment(HAlign alignment);
    Label& placeholderLabel() const { return *_placeholder; }

    bool hasKeyboard() const;
    void attachKeyboard();
    void detachKeyboard();
    /// It is called after the field's state has changed.
    void setChangeCallback(std::function<void(Change)> callback) { _changeCallback = std::move(callback); }

    void setContentSize(Size size) override;
    void onExit() override;
    void update(float dt) override { _cursorTime += dt; }
    void draw(Renderer& renderer, const DrawContext& context) override;
    bool onTouchBegan(Touch& touch) override;

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onFocusChanged(bool focused) override;

    void refresh();
    void report(Change change);

    IntrusivePtr<Label> _label = make<Label>();
    IntrusivePtr<Label> _placeholder = make<Label>();
    std::string _text;
    std::size_t _maxLength = 0;
    bool _cursorEnabled = false;
    float _cursorTime = 0;
    std::function<void(Change)> _changeCallback;
};

} // namespace engine

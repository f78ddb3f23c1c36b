#pragma once

#include <string_view>

namespace engine {

/// What can hold the keyboard. `EventDispatcher::focus` gives it to one at a time.
class TextInput {
public:
    /// Return arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// The keyboard is about to show for this input, or to hide. The focus has changed by then.
    virtual void onFocusChanged(bool focused) = 0;

protected:
    ~TextInput() = default;
};

} // namespace engine

#pragma once

namespace engine {

/// The keys that the game can be told about. Function keys, digits and letters are consecutive runs.
// clang-format off
enum class KeyCode {
    None = 0,
    Escape = 6, Back = Escape,
    Backspace, Tab, Return, Enter,
    Shift, LeftShift = Shift, RightShift,
    Ctrl, LeftCtrl = Ctrl, RightCtrl,
    Alt, LeftAlt = Alt, RightAlt,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Tilde, Grave,
    F1 = 47, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Digit0 = 76, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The key `steps` further along a run: `keyAfter(KeyCode::F1, 2)` is F3.
constexpr KeyCode keyAfter(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

} // namespace engine

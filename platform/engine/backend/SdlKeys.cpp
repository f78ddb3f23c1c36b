/*
 * Translates SDL key codes into the engine's, by offset for letters, digits and function keys and
 * by table for the rest.
 */
#include "engine/backend/SdlKeys.h"

#include <map>

namespace engine {

KeyCode toKeyCode(SDL_Keycode key) {
    // SDL numbers these keys consecutively, so SDLK_c lies 2 after SDLK_a and gives the key 2
    // after KeyCode::A. KeyCode must keep the same order within each of the three runs.
    if (key >= SDLK_a && key <= SDLK_z)
        return keyAfter(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return keyAfter(KeyCode::Digit0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return keyAfter(KeyCode::F1, key - SDLK_F1);

    static const std::map<SDL_Keycode, KeyCode> others = {
        {SDLK_ESCAPE, KeyCode::Escape},    {SDLK_AC_BACK, KeyCode::Back},      {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},          {SDLK_RETURN, KeyCode::Return},     {SDLK_KP_ENTER, KeyCode::Enter},
        {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftCtrl},
        {SDLK_RCTRL, KeyCode::RightCtrl},  {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_LEFT, KeyCode::LeftArrow},   {SDLK_RIGHT, KeyCode::RightArrow},  {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},   {SDLK_SPACE, KeyCode::Space},       {SDLK_BACKQUOTE, KeyCode::Grave},
    };
    // Unlisted keys, such as the keypad's digits, give None.
    return others.contains(key) ? others.at(key) : KeyCode::None;
}

} // namespace engine

/*
 * Declares the translation from SDL key codes, with None for unmapped keys.
 */
#pragma once

#include "base/KeyCode.h"

#include <SDL_keycode.h>

namespace engine {

KeyCode toKeyCode(SDL_Keycode key);

} // namespace engine

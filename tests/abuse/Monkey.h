#pragma once

#include "abuse/Effort.h"
#include "base/Vec2.h"

namespace abuse {

/// Plays the running game at random: presses what can be pressed, and taps, drags, pinches and types at anything else.
class Monkey {
public:
    /// One gesture and a few frames, often too few for an answer or a window's easing.
    void move();
    void liftFingers();

private:
    void pressAButton();
    void dragFrom(engine::Vec2 start);
    void useSecondFinger();
    void useKeyboard();
    void wait(int frames);
    engine::Vec2 anywhere();
    /// The middle of a widget that is listening, or else anywhere.
    engine::Vec2 aWidget();

    Dice _dice;
};

} // namespace abuse

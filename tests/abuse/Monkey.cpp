/*
 * Turns rolls of the dice into touches, keys and scrolls, sent to the engine through the static
 * helpers of `EngineTest`. Each move picks one gesture by weight and then lets a few frames pass.
 * The choices all come from `_dice`, so a seed repeats them as long as the game shows the same
 * widgets. A finger may stay down from one move to the next, so a caller who needs a quiet screen
 * calls `liftFingers`.
 */
#include "abuse/Monkey.h"

#include "engine/http/HttpClient.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "scenes/battle/developer/CheatWidget.h"
#include "support/engine/EngineTest.h"

namespace abuse {

namespace {

using engine::TouchPhase;
using engine::Vec2;
using Hand = support::EngineTest;

constexpr float kFrame = 0.05f;
constexpr int kSecondFinger = 1;

/// The developers' panel can end the process and delete the account.
void removeCheats() {
    // The panels are gathered first and removed later, because removing one during the walk would
    // change the tree being walked.
    std::vector<IntrusivePtr<engine::Node>> panels;
    Hand::scene().forEachInDrawOrder([&](engine::Node& node) {
        if (dynamic_cast<CheatWidget*>(&node))
            panels.emplace_back(&node);
    });
    for (const auto& panel : panels)
        panel->removeFromParent();
}

} // namespace

void Monkey::move() {
    removeCheats();
    // Out of 100 rolls, about 50 press a button, 20 tap, 14 drag, 8 use the second finger and 8
    // the keyboard.
    const std::size_t roll = _dice.below(100);
    if (roll < 50)
        pressAButton();
    else if (roll < 70)
        Hand::tap(anywhere());
    else if (roll < 84)
        dragFrom(_dice.oneIn(2) ? aWidget() : anywhere());
    else if (roll < 92)
        useSecondFinger();
    else
        useKeyboard();
    wait(_dice.oneIn(3) ? 0 : static_cast<int>(_dice.below(9)));
}

void Monkey::liftFingers() {
    Hand::director().events().cancelTouches();
}

void Monkey::pressAButton() {
    const Vec2 at = aWidget();
    // The place is chosen once, so a second tap lands there even if the first has changed the
    // screen.
    for (int taps = _dice.oneIn(6) ? 2 : 1; taps > 0; --taps)
        Hand::tap(at);
}

void Monkey::dragFrom(Vec2 start) {
    const Vec2 end = _dice.oneIn(2) ? aWidget() : anywhere();
    Hand::touch(TouchPhase::Began, start);
    for (const float share : {0.3f, 0.7f, 1.f}) {
        Hand::touch(TouchPhase::Moved, start + (end - start) * share);
        if (_dice.oneIn(10))
            useKeyboard();
        wait(1);
    }
    Hand::touch(_dice.oneIn(8) ? TouchPhase::Cancelled : TouchPhase::Ended, end);
}

/// It stays down across the other gestures.
void Monkey::useSecondFinger() {
    // Ended stands twice, so half of the picks lift the finger. No order is kept: a move or an end
    // may come without a beginning.
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Ended};
    Hand::touch(_dice.pick(kPhases), _dice.oneIn(2) ? aWidget() : anywhere(), kSecondFinger);
}

void Monkey::useKeyboard() {
    using engine::KeyCode;
    constexpr KeyCode kKeys[] = {KeyCode::Back, KeyCode::Back, KeyCode::Back, KeyCode::Return, KeyCode::Backspace};
    constexpr const char* kWords[] = {"2", "Player", "Жук", "@{x}#a#%s", "<&\"'>", "99999999999999999999"};
    // The word is drawn even when nothing has the focus, so the dice advance equally in both
    // cases. The words include markup, format signs, non-Latin letters and a number too large for
    // 64 bits.
    if (const char* word = _dice.pick(kWords); Hand::director().events().getFocus())
        Hand::type(word);
    // The scroll runs from -3 to just under 3.
    Hand::director().events().dispatchScroll(_dice.upTo(6) - 3, anywhere());
    Hand::pressKey(_dice.pick(kKeys));
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames) {
        // Answers come at these moments, and not by the wall clock, as far as can be arranged.
        Hand::director().http().waitForAll();
        Hand::director().step(kFrame);
    }
}

Vec2 Monkey::anywhere() {
    const engine::Size screen = Hand::director().getDesignSize();
    return {_dice.upTo(screen.width), _dice.upTo(screen.height)};
}

Vec2 Monkey::aWidget() {
    const engine::Rect screen({}, Hand::director().getDesignSize());
    std::vector<Vec2> places;
    Hand::scene().forEachInDrawOrder([&](engine::Node& node) {
        const auto* widget = dynamic_cast<engine::Widget*>(&node);
        // Nothing here asks whether another node covers the widget, so a press may land on
        // whatever lies above it.
        if (widget && widget->isTouchEnabled() && node.isRunning() && node.isShown() &&
            screen.contains(Hand::centerOf(node)))
            places.push_back(Hand::centerOf(node));
    });
    // `pick` on an empty list would divide by zero.
    return places.empty() ? anywhere() : _dice.pick(places);
}

} // namespace abuse

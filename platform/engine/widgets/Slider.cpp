/*
 * Shows a percentage as a partly filled bar with a ball on it, and sets it from a finger's x. The
 * value lives in the progress timer alone; setPercent writes it there and moves the ball. Changes
 * of size, insets or progress picture go through fitParts, which stretches both bars over the
 * widget and places the ball anew.
 */
#include "engine/widgets/Slider.h"

namespace engine {

Slider::Slider() {
    _bar->setAnchor({});
    _progress->setAnchor({});
    _progress->setType(ProgressTimer::Type::Bar);
    _progress->setMidpoint({0, 0.5f});
    _progress->setBarChangeRate({1, 0});
    // The ball would otherwise answer touches itself; the slider handles them and mirrorState
    // passes its state on.
    _ball->setTouchEnabled(false);
    addProtectedChild(_bar, -1);
    addProtectedChild(_progress, -1);
    addProtectedChild(_ball, -1);
    setTouchEnabled(true);
    setPropagateTouches(false);
}

void Slider::loadBarImage(const std::string& name, ImageSource source) {
    _bar->setImage(name, source);
    // Called even when the size stays the same, because fitParts must fit the new picture to it.
    setContentSize(getContentSize() == Size() ? _bar->getOriginalSize() : getContentSize());
}

void Slider::loadProgressBarImage(const std::string& name, ImageSource source) {
    _progress->getSprite()->setImage(name, source);
    fitParts();
}

void Slider::setCapInsets(const Rect& pixels) {
    _capInsets = pixels;
    fitParts();
}

void Slider::setPercent(float percent) {
    _progress->setPercentage(percent);
    // Uses the value read back from the timer, not the argument, so ball and bar agree on whatever
    // was stored.
    _ball->setPosition({getContentSize().width * getPercent() / 100, getContentSize().height / 2});
}

void Slider::setContentSize(Size size) {
    Widget::setContentSize(size);
    fitParts();
}

bool Slider::onTouchBegan(Touch& touch) {
    const bool pressed = Widget::onTouchBegan(touch);
    if (pressed)
        follow(touch);
    return pressed;
}

void Slider::onTouchMoved(Touch& touch) {
    follow(touch);
    Widget::onTouchMoved(touch);
}

void Slider::fitParts() {
    _bar->setContentSize(getContentSize());
    _bar->setCapInsets(_capInsets);
    _progress->setContentSize(getContentSize());
    _progress->getSprite()->setCapInsets(_capInsets);
    setPercent(getPercent());
}

void Slider::mirrorState() {
    _ball->setEnabled(isEnabled());
    _ball->setHighlighted(isHighlighted());
}

void Slider::follow(const Touch& touch) {
    // A touch at x = 150 on a slider 200 wide gives 75 percent.
    setPercent(100 * toNodeSpace(touch.getLocation()).x / getContentSize().width);
}

} // namespace engine

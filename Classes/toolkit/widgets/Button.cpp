/*
 * Extends the engine's button with a click sound, named parts, a greyed look when disabled and a
 * face made of a frame and a tiled fill. The fill's description arrives as a property and is kept,
 * so that buildImage() can run again whenever the size changes. The sound and the tips both work
 * through the single touch callback, so the one set last replaces the other.
 */
#include "toolkit/widgets/Button.h"

#include "toolkit/properties/Properties.h"
#include "toolkit/resources/AudioEngine.h"

using engine::TouchPhase;

bool Button::init() {
    getNormalRenderer()->setName("normal");
    getPressedRenderer()->setName("selected");
    getDisabledRenderer()->setName("disabled");
    setScaleEffect(true);
    setSoundOnClick("audio/sound/button.mp3");
    return engine::Button::init();
}

void Button::setSoundOnClick(const std::string& sound) {
    setTouchCallback([sound](engine::RefCounted*, TouchPhase phase) {
        if (phase == TouchPhase::Ended && !sound.empty())
            AudioEngine::shared().playEffect(sound);
    });
}

// The negative zoom is what makes the pressed button smaller instead of larger.
void Button::setScaleEffect(bool shrinks) {
    constexpr float kPressedZoom = -0.1f;
    setZoomScale(shrinks ? kPressedZoom : 0);
    setPressedActionEnabled(shrinks);
}

void Button::simulateClick() {
    // The callback may release the last other reference to this button, so one is held until it
    // returns.
    const IntrusivePtr<Button> held = this;
    // Calls a copy, so the callback may replace the button's click callback while it runs.
    if (const ClickCallback callback = getClickCallback())
        callback(this);
}

bool Button::setProperty(const std::string& keyword, const std::string& value) {
    if (keyword != "frame_with_fill")
        return NodeExt::setProperty(keyword, value);
    _fillDescription = value;
    buildImage();
    return true;
}

void Button::setContentSize(engine::Size size) {
    engine::Button::setContentSize(size);
    buildImage();
}

// The faces are compared first, so an ordinary child named "normal", for example, is not reached.
// "text" goes on to the ordinary children when there is no title.
engine::Node* Button::getChildByName(std::string_view name) const {
    for (engine::Node* face : {getNormalRenderer(), getPressedRenderer(), getDisabledRenderer()}) {
        if (face->getName() == name)
            return face;
    }
    return name == "text" && getTitleLabel() ? getTitleLabel() : engine::Button::getChildByName(name);
}

void Button::onPressStateChangedToNormal() {
    engine::Button::onPressStateChangedToNormal();
    showEnabled(true);
}

void Button::onPressStateChangedToDisabled() {
    engine::Button::onPressStateChangedToDisabled();
    showEnabled(false);
}

void Button::showEnabled(bool enabled) {
    xmlLoader::setProperty(_fill.get(), xmlLoader::kShaderProgram, enabled ? "default" : "grayscale");
    if (engine::Label* title = getTitleLabel())
        title->setOpacity(enabled ? 255 : 128);
}

// With the texture "ui/box", x and y of 4 and a button of 100 by 40, the frame is
// "ui/box_frame.png", and "ui/box_fill.png" tiles an area of 92 by 32 placed at (4, 4).
void Button::buildImage() {
    if (_fillDescription.empty())
        return;
    const ParamCollection description(_fillDescription);
    const std::string base = description.get("texture");
    const engine::Vec2 inset(description.get<float>("x"), description.get<float>("y"));

    // Made once and reused by later calls. Its anchor is its lower left corner, so the inset
    // serves directly as its position, and the order of -1 puts it behind the face's other
    // children.
    if (!_fill) {
        _fill = engine::make<FillSprite>();
        _fill->setAnchor({});
        getNormalRenderer()->addChild(_fill, -1);
    }
    xmlLoader::setProperty(this, xmlLoader::kImageN, base + "_frame.png");
    xmlLoader::setProperty(_fill.get(), xmlLoader::kImage, base + "_fill.png");
    _fill->setContentSize(engine::Size(getContentSize().toVec2() - inset * 2));
    _fill->setPosition(inset);
}

void TipsButton::onEnter() {
    Button::onEnter();
    engine::Node* tips = getChildByName("tips");
    if (!tips)
        return;
    tips->setVisible(false);
    // Replaces the click sound set in init(); without a "tips" child the sound stays. The child is
    // looked up at every touch, since it may have been removed. A move changes nothing, and any
    // phase other than the beginning hides the tips.
    setTouchCallback([this](engine::RefCounted*, TouchPhase phase) {
        if (engine::Node* shown = getChildByName("tips"); shown && phase != TouchPhase::Moved)
            shown->setVisible(phase == TouchPhase::Began);
    });
}

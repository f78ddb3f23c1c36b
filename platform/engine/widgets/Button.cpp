/*
 * Builds a button from three faces, of which one is visible at a time, and a title made on first
 * use. `fitParts` gives all parts the button's size and centre, and runs again whenever the size,
 * the insets, a picture or the title changes. `showFace` picks the visible face and zooms all
 * parts together, so that a switch of faces does not jump in scale.
 */
#include "engine/widgets/Button.h"

#include "engine/actions/Tweens.h"
#include "engine/app/Director.h"

namespace engine {

namespace {

constexpr int kFaceZ = -2;
constexpr int kTitleZ = -1;
constexpr int kZoomTag = 0x200F;
/// Of the shorter side. The title shrinks rather than cross it.
constexpr float kTitleMargin = 0.17f;
constexpr float kZoomDuration = 0.06f;

// Stops a zoom still under way first, so that two do not pull at the scale at once. Going back to
// 1 happens without animation.
void zoomTo(Node& part, float zoom) {
    part.stopActionByTag(kZoomTag);
    // A button that its own click has covered with a window must not stay shrunk behind it.
    if (zoom == 1 || !part.isRunning())
        return part.setScale(zoom);
    const ActionPtr action = scaleTo(kZoomDuration, {zoom, zoom});
    action->setTag(kZoomTag);
    part.runAction(action);
}

} // namespace

Button::Button() {
    for (Sprite* face : faces()) {
        face->setCascadeColor(true);
        face->setVisible(face == _normal);
        addProtectedChild(face, kFaceZ);
    }
    setTouchEnabled(true);
}

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled) : Button() {
    _normal->setImage(normal, ImageSource::File);
    _pressed->setImage(pressed, ImageSource::File);
    _disabled->setImage(disabled, ImageSource::File);
    Button::setContentSize(_normal->getOriginalSize());
}

// When the picture cannot be set, nothing else changes. The normal picture gives the button its
// size only if it has none yet.
void Button::load(Sprite& face, const std::string& name, ImageSource source) {
    if (!face.setImage(name, source))
        return;
    if (&face == _normal && getContentSize() == Size())
        Button::setContentSize(face.getOriginalSize());
    fitParts();
    showPressState();
}

void Button::setCapInsets(const Rect& pixels) {
    _capInsets = pixels;
    fitParts();
}

Label& Button::title() {
    if (!_title) {
        _title = make<Label>();
        _title->setHorizontalAlignment(HAlign::Center);
        _title->setVerticalAlignment(VAlign::Center);
        _title->setGlobalZOrder(getGlobalZOrder());
        addProtectedChild(_title, kTitleZ);
        // The button may have got its size long before the title existed.
        fitParts();
        showPressState();
    }
    return *_title;
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    fitParts();
}

// The parts hold their own global order, so each must be told. A title made later copies it in
// `title`.
void Button::setGlobalZOrder(float z) {
    Widget::setGlobalZOrder(z);
    for (Sprite* face : faces())
        face->setGlobalZOrder(z);
    if (_title)
        _title->setGlobalZOrder(z);
}

void Button::fitParts() {
    const Vec2 center = getContentSize().toVec2() / 2;
    for (Sprite* face : faces()) {
        face->setContentSize(getContentSize());
        face->setPosition(center);
        face->setCapInsets(_capInsets);
    }
    if (_title) {
        _title->setPosition(center);
        const Size size = getContentSize();
        // A button of 200 by 60 has a margin of 60 * 0.17 = 10.2, which leaves the title 179.6 by
        // 39.6. As both are set, the label shrinks its letters to fit.
        const float margin = std::min(size.width, size.height) * kTitleMargin;
        _title->setDimensions({size.width - 2 * margin, size.height - 2 * margin});
    }
}

void Button::showFace(const Sprite& wanted, float zoom) {
    // A face without a picture is replaced by the normal one, turned grey if the disabled face was
    // wanted. In other cases the null program takes the grey off again.
    const Sprite* shown = wanted.getFrame() ? &wanted : _normal.get();
    const bool greyed = &wanted == _disabled && shown != _disabled;
    _normal->setProgram(greyed ? Director::shared().renderer().builtInProgram("grayscale") : nullptr);
    for (Sprite* face : faces())
        face->setVisible(face == shown);

    // An unchanged zoom must not start the animation anew.
    if (std::exchange(_shownZoom, zoom) == zoom)
        return;
    for (Sprite* face : faces())
        zoomTo(*face, zoom);
    if (_title)
        zoomTo(*_title, zoom);
}

} // namespace engine

/*
 * Supplies the rows for keywords that load pictures or particle files and for those that shape
 * progress timers. The functions test the node's type at run time and hand the file name to the
 * matching loader. Most count as taken whatever the node is; those built on `when` or
 * `setsOrDeclines` refuse a foreign node, so its own handler gets a chance. A file that fails to
 * load is reported here for edit boxes and particles, and the keyword still counts as taken.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/properties/Images.h"
#include "toolkit/properties/PropertyTable.h"
#include "toolkit/resources/ImageManager.h"

#include <span>

namespace xmlLoader {

using namespace engine;

namespace {

bool setPicture(Node& node, Value name) {
    // The type tests run one after another and the first two answers are dropped; `on` at the end
    // makes the result true even if none matched.
    when<Sprite>(node, [&](Sprite& sprite) { setTexture(&sprite, name); });
    when<ProgressTimer>(node, [&](ProgressTimer& timer) { timer.setSprite(ImageManager::shared().sprite(name)); });
    return on<ImageView>(node, [&](ImageView& view) { setImage(name, std::bind_front(&ImageView::loadImage, &view)); });
}

bool setBlending(Node& node, Value value) {
    when<Sprite>(node, [&](Sprite& sprite) { sprite.setBlendFunc(strToBlendFunc(value)); });
    // Calls itself once more with the timer's inner sprite, which then takes the sprite branch
    // above.
    return on<ProgressTimer>(node, [&](ProgressTimer& timer) { setBlending(*timer.getSprite(), value); });
}

bool setWrap(Node& node, Value value) {
    return on<Sprite>(node, [&](Sprite& sprite) {
        const Wrap wrap = strToBool(value) ? Wrap::Repeat : Wrap::Clamp;
        // The rectangle takes the size of the node, not of the texture, and that is what makes
        // wrapping visible: a sprite 100 wide with a texture 50 wide shows it twice under
        // `Repeat`, while `Clamp` stretches the border pixels.
        sprite.setTextureRect({{}, sprite.getContentSize()});
        if (Texture* texture = sprite.getTexture())
            texture->setParameters({.wrapS = wrap, .wrapT = wrap});
    });
}

/// For a widget whose pictures may be in nine slices.
template <class Kind, void (Kind::*load)(const std::string&, ImageSource)>
bool loadsSliced(Node& node, Value name) {
    // `setImage` is an argument, so the picture is loaded before `check9Scale` runs, and its
    // result is passed along.
    return on<Kind>(node,
                    [&](Kind& widget) { check9Scale(widget, name, setImage(name, std::bind_front(load, &widget))); });
}

bool setNormalImage(Node& node, Value name) {
    // An edit box has the picture as its background and is initialised anew with it, at the size
    // it has now. Set the size first if the box should start with another one.
    when<EditBox>(node, [&](EditBox& box) {
        if (!box.initWithSizeAndBackground(box.getContentSize(), name))
            layoutDiagnostics::report("missing image", name);
    });
    // Also supplies the answer for edit boxes, which is true for whatever node comes in.
    return loadsSliced<Button, &Button::loadNormalImage>(node, name);
}

template <void (Button::*load)(const std::string&, ImageSource)>
bool loadsBall(Node& node, Value name) {
    // The ball is itself a button, so the button's three loaders serve its normal, pressed and
    // disabled pictures.
    return on<Slider>(node, [&](Slider& slider) { setImage(name, std::bind_front(load, &slider.ball())); });
}

bool setIndicatorImage(Node& node, Value name) {
    return on<PageView>(
        node, [&](PageView& view) { setImage(name, std::bind_front(&PageIndicator::loadImage, &view.indicator())); });
}

bool setProgressType(Node& node, Value value) {
    using Type = ProgressTimer::Type;
    // Uses `when`, so a node that is no timer declines the keyword. Everything but the exact word
    // "radial" selects a bar.
    return when<ProgressTimer>(
        node, [&](ProgressTimer& timer) { timer.setType(value == "radial" ? Type::Radial : Type::Bar); });
}

bool setParticles(Node& node, Value file) {
    return on<ParticleSystem>(node, [&](ParticleSystem& particles) {
        if (!particles.initWithFile(file))
            layoutDiagnostics::report("unusable particles", file);
    });
}

bool setPositionType(Node& node, Value value) {
    using Type = ParticleSystem::PositionType;
    // The first letter alone decides; an empty or unknown word falls through to `Free`.
    const Type type = value.starts_with('r') ? Type::Relative : value.starts_with('g') ? Type::Grouped : Type::Free;
    return on<ParticleSystem>(node, [&](ParticleSystem& particles) { particles.setPositionType(type); });
}

// The progress rows other than "progresstype" use `setsOrDeclines`, so another kind of node can
// give "percent" a meaning of its own.
constexpr PropertyRow kRows[] = {
    {kImage, "image", setPicture},
    {kBlending, "blending", setBlending},
    {kWrap, "wrap", setWrap},
    {kScale9, "scale_9", sets<&ImageView::setCapInsets>},
    {kImageN, "imageN", setNormalImage},
    {kImageS, "imageS", loadsSliced<Button, &Button::loadPressedImage>},
    {kImageD, "imageD", loadsSliced<Button, &Button::loadDisabledImage>},
    {kSliderBar, "slider_bar", loadsSliced<Slider, &Slider::loadBarImage>},
    {kSliderProgressBar, "slider_progress_bar", loadsSliced<Slider, &Slider::loadProgressBarImage>},
    {kSliderBallN, "slider_ballN", loadsBall<&Button::loadNormalImage>},
    {kSliderBallS, "slider_ballS", loadsBall<&Button::loadPressedImage>},
    {kSliderBallD, "slider_ballD", loadsBall<&Button::loadDisabledImage>},
    {kIndicatorImage, "indicator_image", setIndicatorImage},
    {kProgressType, "progresstype", setProgressType},
    {kPercent, "percent", setsOrDeclines<&ProgressTimer::setPercentage>},
    {kMidpoint, "midpoint", setsOrDeclines<&ProgressTimer::setMidpoint>},
    {kBarChangeRate, "barchangerate", setsOrDeclines<&ProgressTimer::setBarChangeRate>},
    {kResource, "resource", setParticles},
    {kPositionType, "position_type", setPositionType},
};

} // namespace

std::span<const PropertyRow> pictureProperties() {
    return kRows;
}

} // namespace xmlLoader

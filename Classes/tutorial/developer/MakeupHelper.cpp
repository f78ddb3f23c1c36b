/*
 * Hangs a developer's overlay with a design picture and guide lines over the scene that runs.
 * create() hooks one lasting object to the director's keys, wheel and frame timer, and everything
 * afterwards starts from those three. activate() is the one switch: it builds the overlay anew or
 * drops it, and a null _overlay means inactive. The picture is a child of the overlay, so _mockUp
 * is dropped with it, and it stays null when no file fits.
 */
#include "tutorial/developer/MakeupHelper.h"

#include "app/client/Screens.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/DrawNode.h"
#include "engine/widgets/Button.h"
#include "toolkit/nodes/SmartScene.h"
#include "tutorial/Stage.h"

using namespace engine;

namespace {

constexpr int kInputPriority = -250;
constexpr int kOverlayZ = 9999;
constexpr Size kWideWindow{1440, 810};
constexpr Size kNarrowWindow{1024, 768};
constexpr float kOpacityPerStep = 50;
constexpr RgbaF kGuideColor{1, 1, 1, 0.25f};
/// The edges of the narrowest screen, from the middle.
constexpr float kSafeHalfWidth = 720;

/// Named after the top layer, or else the scene. Empty without one.
std::string findMockUp() {
    // Needs a running scene; activate() checks for one before it gets here.
    std::vector<std::string> names{stage::scene()->getName()};
    if (const auto layer = runningSmartScene() ? runningSmartScene()->getTopLayer() : nullptr)
        names.insert(names.begin(), layer->getName());
    // With a top layer "shop" in a scene "town" the order is dev/shop.png, dev/shop.jpg,
    // dev/town.png, dev/town.jpg, and the first that exists wins.
    for (const std::string& name : names) {
        for (const char* extension : {".png", ".jpg"}) {
            if (std::string file = "dev/" + name + extension; Director::shared().files().exists(file))
                return file;
        }
    }
    return {};
}

} // namespace

MakeupHelper& MakeupHelper::create() {
    // Never destroyed: its nodes must not outlive the engine's statics.
    static MakeupHelper* const instance = new MakeupHelper;
    instance->attach();
    return *instance;
}

void MakeupHelper::attach() {
    // A shut-down director forgets its timers and listeners together.
    if (Director::shared().scheduler().isScheduled(this, "makeup_helper"))
        return;
    const auto keys = make_intrusive<KeyboardListener>();
    keys->onReleased = [this](KeyCode key, Event&) { onKey(key); };
    const auto mouse = make_intrusive<MouseListener>();
    mouse->onScroll = [this](float steps, Vec2, Event&) { onWheel(steps); };

    Director& director = Director::shared();
    director.events().addListener(keys, kInputPriority);
    director.events().addListener(mouse, kInputPriority);
    // attach() looks for this timer's key to learn whether the two listeners are in place as well,
    // so all three must be added together.
    director.scheduler().schedule(this, "makeup_helper", Timing::every(0), [this](float) { update(); });
}

// The overlay belongs to the scene it was opened in. Once another scene runs, activate() finds
// _overlay set and so removes it; the new scene gets none until the key is pressed again.
void MakeupHelper::update() {
    if (_overlay && _overlay->getParent() != stage::scene())
        activate();
}

void MakeupHelper::onKey(KeyCode key) {
    if (key == KeyCode::F2)
        activate();
    if (key != KeyCode::F11 && key != KeyCode::F12)
        return;
    // The window takes its new size before the launch step runs, so that the step already meets
    // that size.
    Director::shared().view()->setFrameSize(key == KeyCode::F11 ? kWideWindow : kNarrowWindow);
    if (relaunch)
        relaunch();
}

void MakeupHelper::onWheel(float steps) {
    // The sum is clamped as a float before the cast, because an 8-bit value would wrap. From 255,
    // five steps down leave 5, and the sixth gives -45, which becomes 0.
    if (_mockUp)
        _mockUp->setOpacity(static_cast<std::uint8_t>(
            std::clamp(static_cast<float>(_mockUp->getOpacity()) + steps * kOpacityPerStep, 0.f, 255.f)));
}

void MakeupHelper::activate() {
    if (const auto overlay = std::exchange(_overlay, nullptr)) {
        overlay->removeFromParent();
        _mockUp = nullptr;
    } else if (Scene* scene = stage::scene()) {
        _overlay = make<Layer>();
        scene->addChild(_overlay, kOverlayZ, "makeup");
        addMockUp();
        addGuideLines();
    }
}

void MakeupHelper::addMockUp() {
    const std::string file = findMockUp();
    _mockUp = file.empty() ? nullptr : Sprite::fromFile(file);
    if (!_mockUp)
        return;
    _mockUp->setAnchor({});
    _overlay->addChild(make<Button>());
    _overlay->addChild(_mockUp, 0, "mock_up");
}

void MakeupHelper::addGuideLines() {
    const Vec2 screen = Director::shared().getDesignSize().toVec2();
    const auto lines = make<DrawNode>();
    lines->drawLine({0, screen.y / 2}, {screen.x, screen.y / 2}, kGuideColor);
    // In a design 1600 wide the upright lines stand at 80, 800 and 1520.
    for (const float offset : {-kSafeHalfWidth, 0.f, kSafeHalfWidth})
        lines->drawLine({screen.x / 2 + offset, 0}, {screen.x / 2 + offset, screen.y}, kGuideColor);
    _overlay->addChild(lines);
}

/*
 * Starts the shared engine for each test and stands in for its main loop, its player and its
 * screen. A start shuts the director down, gives it a new view and runs an empty scene, so nodes
 * from before a switch of view are gone. Input goes through the event dispatcher, and time passes
 * only in the steps a test asks for.
 */
#include "support/engine/EngineTest.h"

#include "base/Format.h"
#include "base/Installation.h"
#include "engine/app/HeadlessView.h"
#include "engine/app/Window.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"

#include <filesystem>

using namespace engine;

// GoogleTest finds these by the argument's namespace, so they must stay in `engine` to show
// readable values in failures.
void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << "x" << point.y;
}
void engine::PrintTo(Size size, std::ostream* out) {
    PrintTo(size.toVec2(), out);
}
void engine::PrintTo(Rgba color, std::ostream* out) {
    *out << format("%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
}

namespace support {

namespace {

constexpr float kDesignHeight = 1080;

void start(std::unique_ptr<View> view) {
    const Size pixels = view->getFrameSize();
    Director::shared().setView(std::move(view));
    // Scales to a fixed height and keeps the shape: 1280x720 is multiplied by 1.5 and becomes
    // 1920x1080.
    Director::shared().setDesignSize(pixels * (kDesignHeight / pixels.height));
    EngineTest::run(make<Scene>());
}

} // namespace

EngineTest::EngineTest() {
    // Set before the engine starts, so that data is saved in the test's folder and not in the
    // user's own.
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    std::vector<std::string> roots = assetRoots();
    roots.insert(roots.begin(), folder.path());
    director().files().setRoots(roots);
    useHeadless({1920, 1080});
}

EngineTest::~EngineTest() {
    director().shutDown();
}

void EngineTest::useRealDrawing(Size pixels) {
    director().shutDown();
    start(openWindow({.title = "test", .size = pixels, .offscreen = true}));
}

void EngineTest::useHeadless(Size pixels) {
    director().shutDown();
    start(std::make_unique<HeadlessView>(pixels));
}

void EngineTest::run(const IntrusivePtr<Scene>& scene) {
    director().runScene(scene);
    // A step of no time makes the scene the running one before this returns.
    director().step(0);
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i)
        director().step(kFrame);
}

void EngineTest::pass(float seconds) {
    // Rounded because the division may land just under a whole number: half a second must give 30
    // frames, not 29.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    for (auto frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) {
        // Replies are waited for in real time, so a slow one doesn't use up the frames allowed for
        // the condition.
        director().http().waitForAll();
        step();
    }
    return condition();
}

void EngineTest::touch(TouchPhase phase, Vec2 at, int finger) {
    director().events().dispatchTouch(phase, finger, at);
}

void EngineTest::tap(Vec2 at) {
    // With zero frames the loop in `drag` is skipped, and with it the division by `frames`: the
    // finger goes down, a frame passes, and it lifts.
    drag(at, at, 0);
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    touch(TouchPhase::Began, from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // With 10 frames the moves lie at 0.1, 0.2 and so on to 1, so the finger has reached `to`
        // before it lifts.
        touch(TouchPhase::Moved, from.lerp(to, static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    touch(TouchPhase::Ended, to);
    step();
}

void EngineTest::pressKey(KeyCode key) {
    director().events().dispatchKey(key, true);
    director().events().dispatchKey(key, false);
    step();
}

void EngineTest::type(std::string_view text) {
    TextInput* input = director().events().getFocus();
    // A failed assertion leaves only this function; the calling test goes on, marked as failed.
    ASSERT_TRUE(input) << "nothing holds the keyboard";
    input->insertText(text);
}

Vec2 EngineTest::centerOf(const Node& node) {
    return node.toWorldSpace(node.getContentSize().toVec2() / 2);
}

Image EngineTest::screenshot() {
    // Drawn here because steps alone don't promise a fresh picture to read back.
    director().draw();
    return director().renderer().readPixels();
}

void EngineTest::saveScreenshot(const std::string& name) {
    const std::string shots = installFolder() + "screenshots/";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(savePng(screenshot(), shots + name + ".png"));
}

void EngineTest::writeImage(const std::string& name, const Image& image) const {
    // The empty write supplies the path in `folder` that the PNG is then saved to.
    ASSERT_TRUE(savePng(image, folder.write(name, "")));
}

} // namespace support

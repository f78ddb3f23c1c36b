#pragma once

#include "base/KeyCode.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Image.h"
#include "support/base/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Rgba color, std::ostream* out);
} // namespace engine

namespace support {

MATCHER_P2(IsNear, expected, tolerance, "") {
    return arg.distance(expected) <= tolerance;
}

/// A running engine with an empty scene, a data folder of its own and a hand on the screen. It draws nothing until
/// `useRealDrawing`. Files written to `folder` can be loaded by name, before the game's own assets.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.f / 60;

    static engine::Director& director() { return engine::Director::shared(); }
    /// The running scene.
    static engine::Scene& scene() { return *director().getRunningScene(); }

    /// Starts over with real GLES, offscreen, 1080 points high. Call it before loading anything.
    static void useRealDrawing(engine::Size pixels = {1920, 1080});
    /// Starts over without drawing, at another shape of screen.
    static void useHeadless(engine::Size pixels);
    /// Makes it the running scene, at once.
    static void run(const IntrusivePtr<engine::Scene>& scene);

    static void step(int frames = 1);
    static void pass(float seconds);
    /// Steps until `condition` holds; false when it has not after that many seconds of game time.
    static bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    static void touch(engine::TouchPhase phase, engine::Vec2 at, int finger = 0);
    /// These take a few frames, as a hand does. A node is tapped at its centre.
    static void tap(engine::Vec2 at);
    static void tap(const engine::Node& node) { tap(centerOf(node)); }
    static void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    static void pressKey(engine::KeyCode key);
    /// Into whatever holds the keyboard.
    static void type(std::string_view text);
    static engine::Vec2 centerOf(const engine::Node& node);

    /// Draws the scene and reads it back; needs real drawing.
    static engine::Image screenshot();
    /// Saves it as build/<preset>/screenshots/<name>.png, for a person to look at.
    static void saveScreenshot(const std::string& name);

    /// Writes a PNG file into `folder`.
    void writeImage(const std::string& name, const engine::Image& image) const;

    TempFolder folder;

protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds a new node to the scene.
    template <class T, class... Arguments>
    static T& add(Arguments&&... arguments) {
        const auto node = engine::make<T>(std::forward<Arguments>(arguments)...);
        scene().addChild(node);
        return *node;
    }
};

} // namespace support

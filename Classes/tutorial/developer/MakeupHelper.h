#pragma once

#include "base/KeyCode.h"
#include "engine/render/Sprite.h"

/// Lays a design mock-up from "dev/" and guide lines over the running scene. F2 toggles them, the wheel fades the
/// mock-up, and F11 and F12 start again in a wide or a narrow window.
class MakeupHelper final : public engine::RefCounted {
public:
    /// Runs the application's launch step again; app/launch fills it.
    static inline std::function<void()> relaunch;

    /// The one instance, made at the first call. Each call hands it the director's frames and input again if a
    /// shut-down director has forgotten them.
    static MakeupHelper& create();

    /// Shows the overlay, or removes it.
    void activate();

private:
    void attach();
    void update();
    void onKey(engine::KeyCode key);
    void onWheel(float steps);
    void addMockUp();
    void addGuideLines();

    /// Empty while inactive.
    IntrusivePtr<engine::Node> _overlay;
    IntrusivePtr<engine::Sprite> _mockUp;
};

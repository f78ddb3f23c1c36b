/*
 * Provides the game's window, with its OpenGL ES 2 context, devices, frame timing and input, on
 * top of SDL. Construction goes from the video system to the window, the context and then the
 * devices, each needing the one before, and destruction runs backwards through the members. In
 * each frame, `pumpEvents` turns SDL events into touches, scrolls, keys, text and calls on the
 * application, `waitForFrame` paces the loop and measures the time passed, and `present` shows the
 * picture. While the window is minimized, input is discarded but window events still count, since
 * one of them ends that state.
 */
#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/backend/GlesDevice.h"
#include "engine/backend/MixerAudio.h"
#include "engine/backend/SdlKeys.h"
#include "engine/input/EventDispatcher.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the drivers loaded. Once one is unloaded, whatever its globals point to looks like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

/// The sanitizer misjudges where a loaded driver's thread-local data lies, and then crashes in its search for leaks.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// The mouse acts as a single finger with this fixed number.
constexpr int kMouseFinger = 0;
/// A stall, such as loading a scene, counts as no more than this, or every opening animation would be skipped.
constexpr float kLongestFrame = 0.2f;

constexpr const char* kDisplayRemedy = "Run the game in a desktop session, or with \"-headless yes\".";
constexpr const char* kDriverRemedy = "Install the packages libgles2, libegl-mesa0 and libgl1-mesa-dri.";

// Passes a pointer or a success flag through, or throws a WindowError with SDL's own message and
// advice for the player.
template <class T>
T require(T result, const char* what, const char* remedy) {
    if (!result)
        throw WindowError(std::string(what) + ": " + SDL_GetError() + ". " + remedy);
    return result;
}

// Starts SDL's video system and sets the context attributes, which must be in place before the
// window is created.
struct Video {
    explicit Video(const WindowSettings& settings) {
        if (settings.offscreen) {
            // The override priority beats even a driver named in the environment, so an offscreen
            // run opens neither a display nor a sound device.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        // The click that brings the window to the front also reaches the game, instead of being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "There is no display", kDisplayRemedy);
        // Without a display the library falls back to this driver, and the game would run unseen.
        if (!settings.offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
            SDL_GetCurrentVideoDriver() == std::string("offscreen"))
            throw WindowError(std::string("There is no display. ") + kDisplayRemedy);

        const ContextAttributes& bits = settings.context;
        const std::pair<SDL_GLattr, int> attributes[] = {
            {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
            {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
            {SDL_GL_CONTEXT_MINOR_VERSION, 0},
            {SDL_GL_RED_SIZE, bits.red},
            {SDL_GL_GREEN_SIZE, bits.green},
            {SDL_GL_BLUE_SIZE, bits.blue},
            {SDL_GL_ALPHA_SIZE, bits.alpha},
            {SDL_GL_DEPTH_SIZE, bits.depth},
            {SDL_GL_STENCIL_SIZE, bits.stencil},
        };
        for (const auto& [attribute, value] : attributes)
            SDL_GL_SetAttribute(attribute, value);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class SdlWindow : public View {
public:
    explicit SdlWindow(const WindowSettings& settings) : _video(settings), _offscreen(settings.offscreen) {
        _window.reset(
            require(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(settings.size.width), static_cast<int>(settings.size.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "Cannot open an OpenGL ES 2 window", kDriverRemedy));
        // Creating the context also makes it current, which `createGlesDevice` relies on below.
        _context.reset(require(SDL_GL_CreateContext(_window.get()), "Cannot start OpenGL ES 2", kDriverRemedy));
        SDL_GL_SetSwapInterval(1);
        // SDL may begin with text input switched on; from here on `pumpEvents` keeps it in step
        // with the focus.
        SDL_StopTextInput();
        _renderDevice = createGlesDevice();
        _audioDevice = openAudioDevice();
    }

    // The size is in pixels, which on a high-density display outnumber the window's own units.
    Size getFrameSize() const override {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(_window.get(), &width, &height);
        return Size(width, height);
    }
    void setFrameSize(Size size) override {
        SDL_SetWindowSize(_window.get(), static_cast<int>(size.width), static_cast<int>(size.height));
    }
    RenderDevice& renderDevice() override { return *_renderDevice; }
    AudioDevice& audioDevice() override { return *_audioDevice; }

    float waitForFrame(float interval) override {
        // A little short of the interval, so that this never fights the wait for the display's own beat.
        std::this_thread::sleep_until(_lastFrame +
                                      std::chrono::duration_cast<Clock::duration>(Seconds(interval * 0.95f)));
        // The time runs from the previous call's end to this one's, so it includes the frame's
        // work. After a stall of 3 seconds the caller is told 0.2.
        const auto now = Clock::now();
        return std::min(Seconds(now - std::exchange(_lastFrame, now)).count(), kLongestFrame);
    }

    void pumpEvents(Application& application) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                Director::shared().end();
            else if (event.type == SDL_WINDOWEVENT)
                onWindowEvent(event.window, application);
            else if (!_inBackground)
                onInput(event);
        }
        // Checked after the events, so a focus they changed takes effect in the same call. SDL is
        // called only when the state differs.
        if (const bool wanted = events().getFocus() != nullptr; wanted != (SDL_IsTextInputActive() == SDL_TRUE))
            wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void present() override { SDL_GL_SwapWindow(_window.get()); }

    void showMessageBox(const std::string& title, const std::string& text) override {
        // Offscreen nobody could close the box, so the text goes to the log, as it does when the
        // box cannot be shown.
        if (_offscreen ||
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), _window.get()) != 0)
            log("%s: %s", title.c_str(), text.c_str());
    }

    void openUrl(const std::string& url) override {
        if (_offscreen || url.empty() || SDL_OpenURL(url.c_str()) != 0)
            log("Cannot open \"%s\"", url.c_str());
    }

private:
    static EventDispatcher& events() { return Director::shared().events(); }

    // Mouse events come in window units, but the Director expects frame pixels. In a window 800
    // units wide with 1600 pixels, (100, 50) becomes (200, 100) before `frameToDesign`.
    Vec2 toDesign(int x, int y) const {
        int width = 0;
        SDL_GetWindowSize(_window.get(), &width, nullptr);
        return Director::shared().frameToDesign(Vec2(x, y) * (getFrameSize().width / static_cast<float>(width)));
    }

    void onWindowEvent(const SDL_WindowEvent& event, Application& application) {
        // The button may be released where this window does not hear of it, so touches under way
        // are cancelled rather than left hanging.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
            events().cancelTouches();
        // The exchange lets each change through once: repeated minimize events do not call the
        // application again. Losing the focus alone does not count as going to the background.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(_inBackground, true))
            application.applicationDidEnterBackground();
        // A minimized window may come back maximized. Maximizing a visible one changes nothing, as
        // `_inBackground` is then already false.
        const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (isBack && std::exchange(_inBackground, false))
            application.applicationWillEnterForeground();
    }

    void onInput(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                events().dispatchTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                       kMouseFinger, toDesign(event.button.x, event.button.y));
            break;
        // Moves are passed on whether or not the button is held, and the position is kept for the
        // wheel.
        case SDL_MOUSEMOTION:
            _pointer = toDesign(event.motion.x, event.motion.y);
            events().dispatchTouch(TouchPhase::Moved, kMouseFinger, _pointer);
            break;
        case SDL_MOUSEWHEEL:
            // Scrolling takes its height from the opposite edge to touches: with a design height
            // of 640, a pointer at y 100 is sent as 540.
            events().dispatchScroll(event.wheel.preciseY,
                                    {_pointer.x, Director::shared().getDesignSize().height - _pointer.y});
            break;
        case SDL_TEXTINPUT:
            if (TextInput* input = events().getFocus())
                input->insertText(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(toKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0);
            break;
        default:
            break;
        }
    }

    // With a text field in focus, Backspace and both Enter keys edit it, and a held key does so on
    // each repeat. SDL's text events do not deliver these keys, hence the handling here. Other
    // known keys are dispatched even while a field has the focus, but without their repeats.
    static void onKey(KeyCode key, bool pressed, bool repeated) {
        TextInput* input = pressed ? events().getFocus() : nullptr;
        if (input && key == KeyCode::Backspace)
            input->deleteBackward();
        else if (input && (key == KeyCode::Return || key == KeyCode::Enter))
            input->insertText("\n");
        else if (key != KeyCode::None && !repeated)
            events().dispatchKey(key, pressed);
    }

    // Declared first so that it is destroyed last: the devices go before the context, the context
    // before the window, and the window before the video system shuts down.
    Video _video;
    bool _offscreen;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<RenderDevice> _renderDevice;
    std::unique_ptr<AudioDevice> _audioDevice;
    Clock::time_point _lastFrame = Clock::now();
    Vec2 _pointer;
    bool _inBackground = false;
};

} // namespace

// Throws a WindowError if the display, the window or the context is unavailable; a missing sound
// device only makes the game silent.
std::unique_ptr<View> openWindow(const WindowSettings& settings) {
    return std::make_unique<SdlWindow>(settings);
}

} // namespace engine

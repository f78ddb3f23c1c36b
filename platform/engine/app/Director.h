#pragma once

#include "engine/app/Scheduler.h"
#include "engine/app/View.h"
#include "engine/scene/Scene.h"

namespace engine {

class Audio;
class EventDispatcher;
class Files;
class FontCache;
class HttpClient;
class Label;
class SpriteFrameCache;
class TextureCache;

/// Runs the scenes, frame by frame, and owns the engine's services. There is one, and it lasts as long as the process.
class Director {
public:
    static Director& shared();

    Scheduler& scheduler() { return _scheduler; }
    EventDispatcher& events() { return *_events; }
    Files& files() { return *_files; }
    Renderer& renderer() { return *_renderer; }
    TextureCache& textures() { return *_textures; }
    SpriteFrameCache& frames() { return *_frames; }
    FontCache& fonts() { return *_fonts; }
    Audio& audio() { return *_audio; }
    HttpClient& http() { return *_http; }

    /// Null until one is set. Nothing can be drawn, played or loaded for drawing before that.
    View* view() { return _view.get(); }
    void setView(std::unique_ptr<View> view);

    /// The size of the screen in points; all of it is shown, with bars if need be. 0 by 0 until it is set.
    Size getDesignSize() const { return _designSize; }
    void setDesignSize(Size size) { _designSize = size; }
    /// Where the design area lies in the frame, in pixels.
    Rect getViewport() const;
    /// From pixels measured from the frame's top left.
    Vec2 frameToDesign(Vec2 pixel) const;

    // A change of scene takes effect at the end of the frame's updates.
    Scene* getRunningScene() const { return _running.get(); }
    /// Replaces the scene on top of the stack, or becomes the first.
    void runScene(IntrusivePtr<Scene> scene);
    void pushScene(IntrusivePtr<Scene> scene);
    /// Popping the last one ends the application.
    void popScene();

    /// The first call decides the exit code.
    void end(int exitCode = 0);
    bool hasEnded() const { return _ended; }
    int getExitCode() const { return _exitCode; }

    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    float getFrameInterval() const { return _frameInterval; }
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    void setDisplayStats(bool display);

    /// While the token lives, even a headless view keeps to the wall clock: somebody else's game depends on it.
    std::shared_ptr<const void> holdRealTime() { return _realTimeToken; }
    bool isRealTime() const { return _realTimeToken.use_count() > 1; }

    /// One frame: updates, completions, the change of scene, drawing, and the autorelease pool.
    void step(float dt);
    /// Draws the running scene without presenting it.
    void draw();
    /// Drops the scenes, timers, listeners, caches and the view; afterwards the director can be started again.
    void shutDown();

private:
    Director();
    ~Director();

    void switchScene();
    void drawStats(float dt);

    Scheduler _scheduler;
    std::unique_ptr<EventDispatcher> _events;
    std::unique_ptr<Files> _files;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<SpriteFrameCache> _frames;
    std::unique_ptr<FontCache> _fonts;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<View> _view;

    Size _designSize;
    IntrusivePtr<Scene> _running;
    std::vector<IntrusivePtr<Scene>> _stack;
    /// Scenes that have left the stack and wait for their clean-up.
    std::vector<IntrusivePtr<Scene>> _retired;
    IntrusivePtr<Label> _stats;
    std::shared_ptr<const void> _realTimeToken = std::make_shared<char>();
    float _frameInterval = 1.f / 60;
    int _exitCode = 0;
    bool _ended = false;
    bool _animating = true;
};

} // namespace engine

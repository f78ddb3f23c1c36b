/*
 * Drives the game frame by frame and changes scenes between the updates and the drawing. Requests
 * to run, push or pop a scene only edit the stack; `switchScene` later compares its top with the
 * running scene and does the exits, clean-ups and entries. Scenes taken off the stack wait in the
 * retired list until then. A view must be set before `step`, `draw` or the coordinate conversions,
 * since they dereference it.
 */
#include "engine/app/Director.h"

#include "base/Format.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace engine {

Director& Director::shared() {
    static auto* director = new Director;
    return *director;
}

Director::Director()
    : _events(std::make_unique<EventDispatcher>()), _files(std::make_unique<Files>()),
      _renderer(std::make_unique<Renderer>()), _textures(std::make_unique<TextureCache>()),
      _frames(std::make_unique<SpriteFrameCache>()), _fonts(std::make_unique<FontCache>()),
      _audio(std::make_unique<Audio>()), _http(std::make_unique<HttpClient>()) {}

Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    // Audio and renderer are handed the new devices while the old view still exists; the
    // assignment below destroys it.
    _audio->setDevice(view ? &view->audioDevice() : nullptr);
    _renderer->setDevice(view ? &view->renderDevice() : nullptr);
    _view = std::move(view);
    if (_view)
        _events->dispatchCustom(kRendererRecreatedEvent);
}

Rect Director::getViewport() const {
    const Size frame = _view->getFrameSize();
    if (_designSize.width <= 0 || _designSize.height <= 0)
        return {{}, frame};
    // The smaller ratio makes the whole design area fit. A design of 960 by 640 in a frame of 1920
    // by 1080 scales by min(2, 1.6875) to 1620 by 1080, which leaves bars of 150 pixels left and
    // right.
    const Size shown = _designSize * std::min(frame.width / _designSize.width, frame.height / _designSize.height);
    return {std::round((frame.width - shown.width) / 2), std::round((frame.height - shown.height) / 2),
            std::round(shown.width), std::round(shown.height)};
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    // Pixels count from the top and design points from the bottom, so y is turned over before the
    // bars are taken off.
    const Vec2 inViewport = Vec2(pixel.x, _view->getFrameSize().height - pixel.y) - viewport.origin;
    return inViewport * (_designSize.height / viewport.size.height);
}

void Director::runScene(IntrusivePtr<Scene> scene) {
    // The replaced scene is retired, not just released, so that `switchScene` can clean it up. A
    // null scene falls through to `pushScene`, which ignores it.
    if (scene && !_stack.empty())
        _retired.push_back(std::exchange(_stack.back(), std::move(scene)));
    else
        pushScene(std::move(scene));
}

void Director::pushScene(IntrusivePtr<Scene> scene) {
    if (scene)
        _stack.push_back(std::move(scene));
}

void Director::popScene() {
    // The last scene stays on the stack, so it remains the running one until `shutDown`.
    if (_stack.size() <= 1)
        return end();
    _retired.push_back(std::move(_stack.back()));
    _stack.pop_back();
}

void Director::end(int exitCode) {
    if (!std::exchange(_ended, true))
        _exitCode = exitCode;
}

void Director::setDisplayStats(bool display) {
    _stats = display ? make<Label>() : nullptr;
}

void Director::step(float dt) {
    // Timers, completions and sound callbacks may all ask for another scene, so they run before
    // `switchScene`, and the new scene is drawn in the same frame.
    _scheduler.tick(dt);
    _http->poll();
    _audio->update(dt);
    switchScene();
    draw();
    if (_stats)
        drawStats(dt);
    _view->present();
    drainAutoreleasePool();
}

void Director::draw() {
    _renderer->beginFrame(_view->getFrameSize(), getViewport(), _designSize);
    if (_running)
        _running->visit(*_renderer, {});
    _renderer->flush();
}

void Director::drawStats(float dt) {
    _stats->setAnchor({});
    // The count is read before the label is visited and flushed, so this frame's drawing of the
    // label is not in it.
    _stats->setString(format("%.1f ms, %d draw calls", dt * 1000, _renderer->getDrawCalls()));
    _stats->visit(*_renderer, {});
    _renderer->flush();
}

void Director::switchScene() {
    const IntrusivePtr<Scene> next = _stack.empty() ? nullptr : _stack.back();
    const bool changes = next != _running;
    if (changes && _running)
        _running->onExit();
    // The old scene goes before the new one enters, so that what they share is never claimed by both.
    _running = next;
    // The exchange empties the list first, so a scene retired during a `cleanup` waits for the
    // next switch. One that is still on the stack, having been pushed twice, is not cleaned up
    // yet.
    for (const auto& scene : std::exchange(_retired, {})) {
        if (std::ranges::count(_stack, scene) == 0)
            scene->cleanup();
    }
    if (changes) {
        drainAutoreleasePool();
        if (next)
            next->onEnter();
        // Pictures that only the old scene showed would otherwise stay for the rest of the run.
        _frames->removeUnused();
        _textures->removeUnused();
    }
}

void Director::shutDown() {
    _events->reset();
    // With every scene retired and the stack empty, `switchScene` finds no next scene, exits the
    // running one and cleans up them all.
    _retired.insert(_retired.end(), _stack.begin(), _stack.end());
    _stack.clear();
    switchScene();
    _stats = nullptr;
    _http->cancelAll();
    _scheduler.reset();
    drainAutoreleasePool();

    // The caches are emptied while the view and its render device still exist.
    _frames->clear();
    _fonts->clear();
    _textures->clear();
    setView(nullptr);
    _designSize = {};
    _exitCode = 0;
    _ended = false;
    _animating = true;
}

} // namespace engine

/*
 * Keeps a stack of layer levels in which the last one runs while those below are paused. A push
 * enters a layer into a level and then adds it as a child; its exit callback leads to
 * on_layerClosed, which takes it out and, when that empties the top level, wakes the one below.
 * The _active flag tells such closings from mere pauses. A deferred exclusive push holds its layer
 * back behind a placeholder until the shadow has faded in.
 */
#include "toolkit/nodes/SmartScene.h"

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/app/Director.h"
#include "toolkit/resources/ImageManager.h"

#include <algorithm>

SmartScene::~SmartScene() {
    if (reportVisit)
        reportVisit(getName(), static_cast<int>(std::time(nullptr) - _createdAt));
}

void SmartScene::addToMainStack(const LayerPtr& layer) {
    // A null layer only makes sure that the bottom level exists, which pushLayer relies on before
    // it uses the last level.
    if (_levels.empty())
        _levels.emplace_back();
    if (layer)
        _levels.front().push_back(layer);
}

void SmartScene::pushLayer(const LayerPtr& layer, bool exclusive, bool deferred, bool keepOwnZ) {
    if (_pushMode != PushLayerMode::AsAsked)
        exclusive = _pushMode == PushLayerMode::AlwaysExclusive;
    if (deferred) {
        _pending = layer;
        _pendingExclusive = exclusive;
        // The placeholder opens the level and its shadow at once, so what lies below is paused
        // while the real layer waits.
        if (exclusive)
            pushLayer(_placeholder = engine::make<engine::Layer>(), true);
        return;
    }
    if (!layer)
        return;

    // Two above the last, which leaves room for a shadow between them.
    addToMainStack(nullptr);
    const LayerPtr below = getTopLayer();
    // Over a layer at 4 the new one gets 6, and its shadow 5. The first layer of an empty stack
    // gets 2.
    const int z = keepOwnZ ? layer->getLocalZOrder() : (below ? below->getLocalZOrder() : 0) + 2;
    // The callback holds a bare pointer, since a layer that owned itself through its own callback
    // would never be freed.
    layer->setOnExitCallback([closing = layer.get()] {
        if (auto* scene = dynamic_cast<SmartScene*>(closing->getParent()))
            scene->on_layerClosed(closing);
    });

    // The layer is in its level before it enters, since entering may already push another or close it.
    layer->setLocalZOrder(z);
    // The z order must be set by now, because openLevel places the shadow one below it.
    if (exclusive)
        openLevel(layer);
    else
        _levels.back().push_back(layer);
    addChild(layer);
    onLayerPushed(layer);
}

void SmartScene::openLevel(const LayerPtr& layer) {
    _levels.push_back({layer});
    // The new level is already in the list, so the one to pause is the last but one.
    setRunning(_levels[_levels.size() - 2], false);
    if (_shadowEnabled)
        pushShadow();
    _active = true;
}

SmartScene::LayerPtr SmartScene::getTopLayer() const {
    return _levels.empty() || _levels.back().empty() ? nullptr : _levels.back().back();
}

void SmartScene::clearStack() {
    // The levels go first, so the exit callbacks that follow find nothing to close as the children
    // are removed.
    _levels.clear();
    removeAllChildren();
}

void SmartScene::on_layerClosed(engine::Layer* layer) {
    // Holds the layer, since taking it out of its level may drop another reference to it.
    const LayerPtr closed = layer;
    for (std::size_t index = 0; _active && index < _levels.size(); ++index) {
        if (std::erase(_levels[index], closed) == 0)
            continue;
        // The bottom level stays even when empty, because later plain pushes go into it.
        if (index > 0 && _levels[index].empty())
            closeLevel(index, closed != _placeholder);
        return onLayerPoped(closed);
    }
}

void SmartScene::closeLevel(std::size_t index, bool withShadow) {
    // After the erase, index equals the size only if the top level went. Of three levels, closing
    // index 2 wakes level 1, while closing index 1 wakes nothing.
    _levels.erase(_levels.begin() + static_cast<std::ptrdiff_t>(index));
    if (withShadow)
        popShadow();
    // A spinner may be taken away from under a later window, which must stay the only one that runs.
    if (index == _levels.size())
        setRunning(_levels.back(), true);
}

void SmartScene::setRunning(Level level, bool running) { // NOLINT(performance-unnecessary-value-param): it may change
    const bool wasActive = _active;
    // During a pause this is false, so the exit callbacks leave the layers in their levels.
    _active = _active && running;
    for (const LayerPtr& layer : level) {
        // Passes over layers that are already in the wanted state or have no parent. A layer is
        // started only while the scene itself runs.
        if (layer->isRunning() != running && layer->getParent() && (!running || isRunning()))
            running ? layer->onEnter() : layer->onExit();
    }
    _active = wasActive;
}

void SmartScene::onEnter() {
    Scene::onEnter();
    // Whatever the base class has started, the levels below the last are paused again here.
    for (std::size_t index = 0; index < _levels.size(); ++index)
        setRunning(_levels[index], index + 1 == _levels.size());
    _active = true;
}

void SmartScene::onExit() {
    // Cleared before the base class exits, so that layers leaving along with the scene are not
    // taken for closed ones.
    _active = false;
    Scene::onExit();
}

void SmartScene::pushShadow() {
    // Without its picture the shadow is an empty node, which still keeps the time for a deferred push.
    IntrusivePtr<engine::Node> shadow = ImageManager::shared().sprite(_shadowResource);
    if (!shadow)
        shadow = engine::make<engine::Node>();
    const engine::Vec2 screen = engine::Director::shared().getDesignSize().toVec2();
    // At this scale a picture one unit square covers the whole design area.
    shadow->setScale(screen);
    shadow->setPosition(screen / 2);
    shadow->setColor(_shadowColor);
    shadow->setOpacity(0);
    // The clamp keeps the cast within a byte, so 300 becomes 255. The call at the end comes after
    // every shadow's fade, but has work only while a placeholder waits.
    shadow->runAction(engine::sequence(
        {engine::fadeTo(_shadowFadeSeconds, static_cast<std::uint8_t>(std::clamp(_shadowOpacity, 0.f, 255.f))),
         engine::call([this] { onShadowAppearanceEnded(); })}));
    addChild(shadow, getTopLayer()->getLocalZOrder() - 1, "shadow");
    _shadows.push_back(shadow);
}

void SmartScene::popShadow() {
    if (_shadows.empty())
        return;
    // The node stays a child until its fade ends, but leaves the list at once, so that the next
    // pop takes the shadow before it.
    _shadows.back()->runAction(engine::sequence({engine::fadeOut(_shadowFadeSeconds), engine::removeSelf()}));
    _shadows.pop_back();
}

void SmartScene::onShadowAppearanceEnded() {
    if (!_placeholder)
        return;
    // The placeholder's shadow stays, and serves the layer that takes its place.
    _shadowEnabled = false;
    // This must come while _placeholder is still set: the exit reaches on_layerClosed, which
    // compares with it to decide whether the shadow goes.
    _placeholder->removeFromParent();
    pushLayer(std::exchange(_pending, nullptr), _pendingExclusive);
    _shadowEnabled = true;
    _placeholder = nullptr;
}

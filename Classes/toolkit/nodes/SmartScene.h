#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "toolkit/nodes/NodeExt.h"

#include <ctime>

/// A scene that keeps its layers in levels. An exclusive push opens a level for a modal window: a shadow comes between,
/// and the level below leaves the running, though it stays visible, until the last layer of the new level has gone.
class SmartScene : public Extended<engine::Scene> {
public:
    using LayerPtr = IntrusivePtr<engine::Layer>;

    enum class PushLayerMode { AsAsked, AlwaysExclusive, AlwaysPlain };

    /// Told of every scene that is destroyed, with the whole seconds that it lived.
    static inline std::function<void(const std::string& name, int seconds)> reportVisit;

    ~SmartScene() override;

    /// For the main layer, which the scene has added as a child itself.
    void addToMainStack(const LayerPtr& layer);
    /// A deferred exclusive push shows the layer once the shadow has faded in. Null is ignored.
    void pushLayer(const LayerPtr& layer, bool exclusive, bool deferred = false, bool keepOwnZ = false);
    /// Empty when the top level is.
    LayerPtr getTopLayer() const;
    /// Removes every level and every child.
    virtual void clearStack();
    void on_layerClosed(engine::Layer* layer);

    void onEnter() override;
    void onExit() override;

    // These count from the next push on.
    const std::string& getShadowResource() const { return _shadowResource; }
    void setShadowResource(const std::string& image) { _shadowResource = image; }
    float getDurationShadowFade() const { return _shadowFadeSeconds; }
    void setDurationShadowFade(float seconds) { _shadowFadeSeconds = seconds; }
    float getOpacityShadowFade() const { return _shadowOpacity; }
    void setOpacityShadowFade(float opacity) { _shadowOpacity = opacity; }
    engine::Rgb getColorShadow() const { return _shadowColor; }
    void setColorShadow(engine::Rgb color) { _shadowColor = color; }
    PushLayerMode getPushMode() const { return _pushMode; }
    void setPushMode(PushLayerMode mode) { _pushMode = mode; }

protected:
    virtual void onLayerPushed(const LayerPtr& /*layer*/) {}
    virtual void onLayerPoped(const LayerPtr& /*layer*/) {}

private:
    using Level = std::vector<LayerPtr>;

    void openLevel(const LayerPtr& layer);
    void closeLevel(std::size_t index, bool withShadow);
    void setRunning(Level level, bool running);
    void pushShadow();
    void popShadow();
    void onShadowAppearanceEnded();

    std::vector<Level> _levels;
    std::vector<IntrusivePtr<engine::Node>> _shadows;
    bool _shadowEnabled = true;
    /// Whether a layer that exits is closing; otherwise it is only being paused.
    bool _active = false;
    LayerPtr _pending;
    LayerPtr _placeholder;
    bool _pendingExclusive = false;

    std::string _shadowResource = "square.png";
    float _shadowFadeSeconds = 0;
    float _shadowOpacity = 196;
    engine::Rgb _shadowColor = engine::kBlack;
    PushLayerMode _pushMode = PushLayerMode::AsAsked;
    std::time_t _createdAt = std::time(nullptr);
};

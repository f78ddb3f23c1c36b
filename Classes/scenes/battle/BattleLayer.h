#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/LayerExt.h"

#include <map>

namespace engine {
class RenderTexture;
}

class Camp;
class ComponentTargetable;
class FogOfWar;
class ScrollLayer;
class TurretSlotView;
class Unit;

/// The world of a battle on the screen: the camera, the map, everything that stands on it in order of depth, the fog,
/// the marker of the last attack order and the arrows to the enemy's camps.
class BattleLayer : public LayerExt, public BattleLink {
public:
    using NodePtr = IntrusivePtr<engine::Node>;

    /// Builds the world from the battle's model.
    void setController(const std::shared_ptr<BattleController>& controller) override;

    void addObjectToWorld(const NodePtr& node, int zOffset);
    /// What stands lower on the screen is drawn in front.
    static void changeZ(engine::Node* node, int zOffset);
    void addUnderObjects(const NodePtr& node) { _under->addChild(node); }
    void addTurretSlot(TurretSlotView* slot);
    void addUnit(Unit* unit);

    engine::Vec2 convertScreenPointToWorld(engine::Vec2 point) const { return _objects->toNodeSpace(point); }
    engine::Vec2 convertWorldPointToScreen(engine::Vec2 point) const { return _objects->toWorldSpace(point); }
    engine::Size getWorldSize() const { return _map->getContentSize(); }
    float getWorldScale() const;

    FogOfWar& getFog() const { return *_fog; }
    bool isPointHidenByFog(engine::Vec2 point) const;
    /// A picture of the bare map.
    IntrusivePtr<engine::RenderTexture> drawGround(engine::Size pixels) const;

    // The view stays inside the world.
    void centerCamera(engine::Vec2 point, float duration);
    void moveCamera(engine::Vec2 delta);
    /// A fixed camera does not follow the finger.
    void fixCamera(bool fixed);
    bool isCameraFixed() const { return _cameraFixed; }

    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;
    /// The world never closes.
    void disappearance(bool /*forced*/) override {}
    void update(float dt) override;
    /// The fog pass. The rules read the fog, so a headless run has to draw too.
    void draw(engine::Renderer& renderer, const engine::DrawContext& context) override;

private:
    void buildMap();
    void zoomIn();
    void paintFog();
    void drawInto(engine::RenderTexture& picture, engine::Node& node) const;
    void addGoalArrow(const Camp& camp);
    void revealPlayersView();
    void enableScrolling(bool enabled);

    void onUnitRemoved(Unit* unit);
    void onCampRemoved(Camp* camp);
    void onTargetChanged(const std::weak_ptr<ComponentTargetable>& target);

    ScrollLayer* _scroll = nullptr;
    engine::Node* _under = nullptr;
    engine::Node* _objects = nullptr;
    FogOfWar* _fog = nullptr;
    engine::Node* _map = nullptr;
    std::map<const Camp*, NodePtr> _goalArrows;
    NodePtr _targetMarker;
    bool _cameraFixed = false;
};

#pragma once

#include "core/runtime/Subscriptions.h"
#include "scenes/battle/controllers/BattleController.h"
#include "toolkit/nodes/SmartScene.h"

namespace support {

/// Shows a battle without camera, fog or widgets, and steps it with the engine's frames. It has no guard, so an
/// exception fails the test.
class BareBattleView : public SmartScene, public BattleView {
public:
    /// Loads the level, as the real scene does, before there is a world.
    BareBattleView(std::shared_ptr<BattleController> controller, const IntrusivePtr<zr::AreaConfiguration>& area);

    void update(float dt) override;

    void addObjectToWorld(const NodePtr& node, int zOffset) override;
    void addUnderObjects(const NodePtr& node) override { ground->addChild(node); }
    bool isPointHidenByFog(engine::Vec2 point) const override { return fog && fog(point); }
    engine::Vec2 convertWorldPointToScreen(engine::Vec2 point) const override { return objects->toWorldSpace(point); }
    void addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool keepScale) override;
    void addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) override;
    void updateUiNodePosition(engine::Node* node, engine::Vec2 point) override { node->setPosition(point); }
    void removeUiNode(engine::Node* node) override { node->removeFromParent(); }
    void openUnitMenu(const UnitMenuRequest& menu) override { menus.push_back(menu); }
    SmartScene& getStage() override { return *this; }
    bool isFriendly() const override { return false; }

    const std::shared_ptr<BattleController> controller;
    // From the back to the front, all in the world's coordinates.
    NodePtr ground;
    NodePtr objects;
    NodePtr interface;
    /// Which points are hidden; none, unless it is set.
    std::function<bool(engine::Vec2)> fog;
    std::vector<UnitMenuRequest> menus;

private:
    NodePtr addLayer();
    void addUnit(Unit* unit);

    Subscriptions _subscriptions;
};

} // namespace support

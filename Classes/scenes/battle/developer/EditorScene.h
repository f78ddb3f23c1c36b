#pragma once

#include "scenes/battle/BattleView.h"
#include "toolkit/nodes/SmartScene.h"

/// The scene of `-app_mode editor`: the unit viewer over an empty battle. The viewer's stage is the whole world, with
/// no fog and no camera. It needs the game data and the player.
class EditorScene : public SmartScene, public BattleView {
public:
    bool init() override;

    void addObjectToWorld(const NodePtr& node, int zOffset) override;
    void addUnderObjects(const NodePtr& node) override { _stage->addChild(node, -1); }
    bool isPointHidenByFog(engine::Vec2 /*point*/) const override { return false; }
    engine::Vec2 convertWorldPointToScreen(engine::Vec2 point) const override { return _stage->toWorldSpace(point); }
    void addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool keepScale) override;
    void addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) override;
    void updateUiNodePosition(engine::Node* node, engine::Vec2 point) override { node->setPosition(point); }
    void removeUiNode(engine::Node* node) override { node->removeFromParent(); }
    /// No touch reaches a building here.
    void openUnitMenu(const UnitMenuRequest& /*menu*/) override {}
    SmartScene& getStage() override { return *this; }
    bool isFriendly() const override { return false; }

private:
    engine::Node* _stage = nullptr;
};

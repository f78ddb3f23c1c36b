#pragma once

#include "app/client/WindowRoles.h"
#include "model/rewards/DataReward.h"
#include "scenes/battle/BattleView.h"
#include "toolkit/nodes/SmartScene.h"

#include <memory>

namespace zr {
class AreaConfiguration;
}

class BattleController;
class BattleInterface;
class BattleLayer;
class MenuUnit;

/// Shows and runs one battle: it owns the controller, connects the world, the touch input and the widgets to it, steps
/// them every frame, and opens the result window.
class BattleScene : public SmartScene, public BattleView, public IBattleResultScene {
public:
    /// A longer frame slows the battle down rather than let units jump.
    static constexpr float kLongestStep = 1.f / 15;

    BattleScene();
    ~BattleScene() override;

    using SmartScene::init;
    /// Loads the level and the layout. A faulty level throws.
    bool init(const IntrusivePtr<zr::AreaConfiguration>& configuration, std::shared_ptr<BattleController> controller);

    BattleLayer* getLayer() const { return _layer; }
    BattleInterface* getInterface() const { return _interface; }
    std::shared_ptr<BattleController> getController() const { return _controller; }

    void setIsFriendlyBattle(bool friendly) { _friendly = friendly; }
    bool isFriendly() const override { return _friendly; }

    /// The camera glides to the defeated camp; the window follows after a pause. An open unit menu closes, and none
    /// opens again.
    void openBattleResultWindow(const zr::Rewards& rewards, Side defeated) override;

    void addObjectToWorld(const NodePtr& node, int zOffset) override;
    void addUnderObjects(const NodePtr& node) override;
    bool isPointHidenByFog(engine::Vec2 point) const override;
    engine::Vec2 convertWorldPointToScreen(engine::Vec2 point) const override;
    void addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool keepScale) override;
    void addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) override;
    void updateUiNodePosition(engine::Node* node, engine::Vec2 point) override;
    void removeUiNode(engine::Node* node) override;
    void openUnitMenu(const UnitMenuRequest& request) override;
    SmartScene& getStage() override { return *this; }

    Callback get_callback_by_description(const std::string& description) override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::DrawContext& parent) override;

private:
    /// A node of the interface that stays over its anchor or, without one, over a point of the world.
    struct WorldUiNode {
        NodePtr node;
        NodePtr anchor;
        engine::Vec2 point;
        bool keepScale;
    };

    template <class T>
    T* connectExtension();
    void connectWidgets();
    void createCheats();
    void safeUpdate(float dt);
    void showResult(const zr::Rewards& rewards, Side defeated);

    std::vector<WorldUiNode>::iterator findUiNode(const engine::Node* node);
    void appendUiNode(WorldUiNode entry);
    void setPositionToUiNode(const WorldUiNode& entry) const;

    std::shared_ptr<BattleController> _controller;
    BattleLayer* _layer = nullptr;
    BattleInterface* _interface = nullptr;
    std::vector<NodePtr> _updatedWidgets;
    std::vector<WorldUiNode> _worldUiNodes;
    IntrusivePtr<MenuUnit> _menu;
    int _startRating = 0;
    int _opponentStartRating = 0;
    bool _friendly = false;
    bool _resultComing = false;
};

#pragma once

#include "core/runtime/Subscriptions.h"

#include <memory>

class BattleController;
class BattleInterface;
class BattleLayer;
class BattleModel;
class BattleScene;

/// The second base of every node that shows a battle or acts on it: its way back to the controller and to the scene.
class BattleLink {
public:
    /// Called once, after the node's layout has loaded.
    virtual void setController(const std::shared_ptr<BattleController>& controller) { _controller = controller; }

protected:
    ~BattleLink() = default;

    /// False before `setController`, and once the battle is gone.
    bool isConnected() const { return !_controller.expired(); }

    // These assert `isConnected`. The scene owns the controller, so it lasts as long as the node can run.
    std::shared_ptr<BattleController> getController() const;
    BattleModel& model() const;
    BattleScene& battleScene() const;
    BattleLayer& world() const;
    BattleInterface& input() const;

    Subscriptions _subscriptions;

private:
    std::weak_ptr<BattleController> _controller;
};

#pragma once

#include "engine/input/Touch.h"
#include "toolkit/nodes/LayerExt.h"

#include <memory>

namespace engine {
class DrawNode;
}

class BattleController;
class ComponentTargetable;
class Unit;

/// The developer's unit viewer: one unit of any kind on a stage, with its radii, a point to walk to or shoot at, and
/// buttons for its states.
class EditorUnits : public LayerExt {
public:
    EditorUnits();
    ~EditorUnits() override;

    bool init() override;
    /// It makes and removes the units, and is never stepped.
    void setController(std::shared_ptr<BattleController> controller);

    void setUnit(const std::string& name);
    Unit* getUnit() const { return _unit.get(); }
    engine::Node* getStage() const { return _stage; }

    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;
    void update(float dt) override;

private:
    void buildUnitsList();
    void buildTargets();
    void onTouchesEnded(const engine::Touches& touches);

    void move();
    void idle();
    void death();
    void attack();

    std::shared_ptr<BattleController> _controller;
    IntrusivePtr<Unit> _unit;
    /// Of hidden units, one for each side, that stand on the goal.
    std::vector<std::shared_ptr<ComponentTargetable>> _targets;
    engine::Node* _stage = nullptr;
    engine::Node* _goal = nullptr;
    IntrusivePtr<engine::DrawNode> _radii;
};

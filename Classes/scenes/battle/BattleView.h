#pragma once

#include "base/IntrusivePtr.h"
#include "base/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

class SmartScene;
class TurretSlotView;
class Unit;

/// A recruit, build or sell menu, to be shown over a barracks or over a turret slot.
struct UnitMenuRequest {
    std::string layout;
    std::string mode;
    std::vector<std::string> units;
    Unit* barracks = nullptr;
    TurretSlotView* slot = nullptr;
};

/// All that the battle's rules and units know of the scene that shows them. `BattleScene` is one; tests have a bare
/// one. While the level loads there is no world yet, so creating a unit must not call it.
class BattleView {
public:
    using NodePtr = IntrusivePtr<engine::Node>;

    /// The depth rule of the world: what stands lower on the screen is drawn in front.
    static void changeZ(engine::Node* node, int zOffset);

    /// Adds the node among the units, at the depth of its present position.
    virtual void addObjectToWorld(const NodePtr& node, int zOffset) = 0;
    /// Adds the node to the ground, below all units.
    virtual void addUnderObjects(const NodePtr& node) = 0;
    virtual bool isPointHidenByFog(engine::Vec2 point) const = 0;
    virtual engine::Vec2 convertWorldPointToScreen(engine::Vec2 point) const = 0;

    // Nodes of the interface that stay over a point or a node of the world. Without `keepScale` they zoom with it.
    virtual void addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool keepScale) = 0;
    virtual void addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) = 0;
    virtual void updateUiNodePosition(engine::Node* node, engine::Vec2 point) = 0;
    virtual void removeUiNode(engine::Node* node) = 0;

    virtual void openUnitMenu(const UnitMenuRequest& menu) = 0;

    /// The scene itself: it holds notices and dialogs, and times the falling capsules.
    virtual SmartScene& getStage() = 0;
    virtual bool isFriendly() const = 0;

protected:
    ~BattleView() = default;
};

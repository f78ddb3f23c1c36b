#pragma once

#include "core/runtime/Subscriptions.h"
#include "model/battle/Side.h"
#include "toolkit/nodes/PlainNodes.h"

#include <memory>

class BattleController;
class SpineNode;
class Unit;

/// A place beside a camp for one building. It shows while it is empty, and glows when the player can afford to build.
class TurretSlotView : public NodeExt_ {
public:
    void setController(const std::shared_ptr<BattleController>& controller);

    Side getSide() const { return _side; }
    void setSide(Side side);
    /// Whether something can be built here now.
    bool isActive() const { return _active && !_unit; }
    void setActive(bool active);
    /// What stands on it, if anything.
    Unit* getUnit() const { return _unit; }
    void setUnit(Unit* unit);
    /// Whether a row of lights leads from it to the camp.
    bool useLightToBase() const { return _useLightToBase; }
    /// Goes for good, with its camp.
    void death();

    using NodeExt_::setProperty;
    bool setProperty(const std::string& name, const std::string& value) override;
    void onLoaded() override;

private:
    void onUnitRemoved(Unit* unit);
    void onEnergyChanged(Side side, float value);
    void changeVisual();
    bool canAffordTurret() const;

    Side _side = Side::neutral;
    bool _active = true;
    bool _dead = false;
    bool _useLightToBase = true;
    Unit* _unit = nullptr;
    SpineNode* _skin = nullptr;
    std::weak_ptr<BattleController> _controller;
    Subscriptions _subscriptions;
};

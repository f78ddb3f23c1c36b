#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

class Unit;

/// The ring under a selected unit. Its layout's "unselect" removes it.
class SelectUnitMarker : public NodeExt_, public BattleLink {
public:
    /// Just behind its unit.
    static constexpr int kZOffset = -50;

    SelectUnitMarker();
    ~SelectUnitMarker() override;

    void setUnit(const std::shared_ptr<BattleController>& controller, IntrusivePtr<Unit> unit);
    void unselect();

    void update(float dt) override;

private:
    void onUnitDeath(Unit* unit);

    IntrusivePtr<Unit> _unit;
};

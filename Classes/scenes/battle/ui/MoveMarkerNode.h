#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

class Unit;

/// The line from a squad to the finger that drags it, with a marker at its end.
class MoveMarkerNode : public NodeExt_, public BattleLink {
public:
    MoveMarkerNode();
    ~MoveMarkerNode() override;

    void setController(const std::shared_ptr<BattleController>& controller) override;

    void begin(Unit* unit);
    void changeDestinationPoint(engine::Vec2 point) { _destination = point; }
    void end();
    bool isStarted() const { return static_cast<bool>(_unit); }

    void onLoaded() override;
    void update(float dt) override;

private:
    /// Whichever unit it is: the next move of the finger starts the marker again.
    void onUnitRemoved(Unit* /*unit*/) { end(); }

    engine::Node* _line = nullptr;
    engine::Node* _marker = nullptr;
    IntrusivePtr<Unit> _unit;
    engine::Vec2 _destination;
};

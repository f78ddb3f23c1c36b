#pragma once

#include "model/battle/Side.h"
#include "scenes/battle/components/TargetInfo.h"
#include "scenes/battle/spatial/Grid.h"

#include <optional>

class BattleModel;

/// Finds the enemies round a point.
///
/// Every unit searches in every step, while the units before it have just moved. So for as long as the units are being
/// updated, their positions are kept in a grid that follows them one by one. At other times a search looks at them all.
class TargetSearch {
public:
    struct Query {
        engine::Vec2 centre;
        float blindRadius = 0;
        float attackRadius = 0;
        float aggrRadius = 0;
        Side side = Side::neutral;
    };

    explicit TargetSearch(const BattleModel& model);

    /// Until `stopTracking`, whoever moves a unit must say so.
    void startTracking();
    void stopTracking() { _tracking = false; }
    /// With the unit's place in the model's list.
    void onUnitMoved(std::size_t index);
    void onAnyUnitMoved() { _gridRevision.reset(); }

    // One search.
    void begin(const Query& query);
    void consider(Unit& unit);
    void considerAllEnemies();
    bool hasFound() const { return !_inAttackRadius.empty() || !_inAggrRadius.empty(); }
    /// Nearest first; the id breaks ties, so that two clients choose alike.
    void deliver(std::vector<TargetInfo>& attackTargets, std::vector<TargetInfo>& aggrTargets);

private:
    struct Candidate {
        Unit* unit = nullptr;
        engine::Vec2 position;
        float radius = 0;
    };

    struct Hit {
        float distanceSquared;
        int id;
        Unit* unit;
    };

    bool isGridCurrent() const;
    void rebuildGrid();
    void test(const Candidate& candidate);
    static void deliver(std::vector<Hit>& hits, std::vector<TargetInfo>& targets);

    const BattleModel& _model;
    bool _tracking = false;
    Grid _grid;
    /// The revision of the unit list that the grid shows.
    std::optional<unsigned> _gridRevision;
    /// In the order of the unit list; without a unit for what cannot be a target.
    std::vector<Candidate> _candidates;
    float _largestRadius = 0;

    Query _query;
    std::vector<Hit> _inAttackRadius;
    std::vector<Hit> _inAggrRadius;
};

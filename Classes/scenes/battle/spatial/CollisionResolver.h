#pragma once

#include "scenes/battle/spatial/Grid.h"

class BattleModel;
class Unit;

/// Pushes apart the mobile units that stand too close.
///
/// Every push moves both units at once, so later pairs see its result. The outcome is exactly that of trying all pairs
/// in the order of the unit list; the grid only leaves out pairs that are certain to be too far apart.
class CollisionResolver {
public:
    CollisionResolver();

    void resolve(const BattleModel& model, float dt);

private:
    struct Mover {
        Unit* unit;
        engine::Vec2 position;
        float radius;
        bool pushed = false;
    };

    void collectMovers(const BattleModel& model);
    void collideWithLater(int first, float dt);
    void findNeighbours(engine::Vec2 centre, float reach, int after);
    /// Whether they were close enough to be pushed.
    static bool pushApart(Mover& a, Mover& b, float dt);

    Grid _grid;
    std::vector<Mover> _movers;
    std::vector<int> _neighbours;
    float _largestRadius = 0;
};

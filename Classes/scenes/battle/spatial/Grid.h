#pragma once

#include "base/Vec2.h"

#include <vector>

/// Numbered points in square cells, to find those near a place without looking at all of them.
/// Whatever lies outside the field counts to the nearest cell.
class Grid {
public:
    explicit Grid(float cellSize) : _cellsPerUnit(1 / cellSize) {}

    /// Empties the grid and makes room for the numbers below `count`.
    void reset(engine::Vec2 fieldSize, std::size_t count);
    /// Adds the point or moves it.
    void place(int number, engine::Vec2 position);

    /// Visits every point of the rectangle and some more round it, in no particular order.
    template <class Visit>
    void forEachNear(engine::Vec2 centre, engine::Vec2 halfSize, const Visit& visit) const {
        const int left = columnOf(centre.x - halfSize.x);
        const int right = columnOf(centre.x + halfSize.x);
        const int top = rowOf(centre.y + halfSize.y);
        for (int row = rowOf(centre.y - halfSize.y); row <= top; ++row) {
            for (int cell = row * _columns + left; cell <= row * _columns + right; ++cell) {
                for (int number = _firstInCell[cell]; number != kNone; number = _points[number].next)
                    visit(number);
            }
        }
    }

private:
    static constexpr int kNone = -1;

    struct Point {
        int cell = kNone;
        /// The points of a cell form a list.
        int next = kNone;
    };

    /// Written so that NaN gives 0.
    int stepOf(float coordinate, int count) const {
        const float step = coordinate * _cellsPerUnit;
        return step > 0 ? static_cast<int>(std::min(step, static_cast<float>(count - 1))) : 0;
    }
    int columnOf(float x) const { return stepOf(x, _columns); }
    int rowOf(float y) const { return stepOf(y, _rows); }

    float _cellsPerUnit;
    int _columns = 1;
    int _rows = 1;
    std::vector<int> _firstInCell{kNone};
    std::vector<Point> _points;
};

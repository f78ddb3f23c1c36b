/*
 * Keeps each placed number in the linked list of one cell: `_firstInCell` holds the heads,
 * `_points` the links. `reset` must come before the first `place`.
 */
#include "scenes/battle/spatial/Grid.h"

void Grid::reset(engine::Vec2 fieldSize, std::size_t count) {
    constexpr int kMostCellsAcross = 256;
    _columns = stepOf(fieldSize.x, kMostCellsAcross) + 1;
    _rows = stepOf(fieldSize.y, kMostCellsAcross) + 1;
    _firstInCell.assign(static_cast<std::size_t>(_columns) * _rows, kNone);
    _points.assign(count, {});
}

void Grid::place(int number, engine::Vec2 position) {
    Point& point = _points[number];
    const int cell = rowOf(position.y) * _columns + columnOf(position.x);
    if (cell == point.cell)
        return;
    if (point.cell != kNone) {
        // `link` ends on whatever holds the number, the head or its predecessor's `next`, so both
        // are unlinked alike.
        int* link = &_firstInCell[point.cell];
        while (*link != number)
            link = &_points[*link].next;
        *link = point.next;
    }
    point = {cell, _firstInCell[cell]};
    _firstInCell[cell] = number;
}

#pragma once

#include "base/IntrusivePtr.h"
#include "model/battle/Side.h"

#include <map>
#include <vector>

class Unit;

/// The units on the field: the player's, then the opponent's, then the neutral ones, each run in order of arrival.
/// A unit stays in the run that it joined, even when it is a capture point that changes hands.
class UnitsVector {
public:
    UnitsVector();
    UnitsVector(const UnitsVector&);
    UnitsVector& operator=(const UnitsVector&);
    ~UnitsVector();

    /// A unit of none of the three sides is left out.
    void addUnit(const IntrusivePtr<Unit>& unit);
    void removeUnit(const IntrusivePtr<Unit>& unit);
    void clear();

    /// Empty for an unknown id.
    IntrusivePtr<Unit> getUnit(int id) const;

    int getBegin(Side side) const { return ranges.at(side).first; }
    int getEnd(Side side) const { return ranges.at(side).second; }

    /// Changes whenever `items` does.
    unsigned getRevision() const { return _revision; }

    // For reading only.
    std::vector<IntrusivePtr<Unit>> items;
    std::map<Side, std::pair<int, int>> ranges;
    std::map<int, Unit*> ids;

private:
    void resizeRun(Side side, int change);

    unsigned _revision = 0;
};

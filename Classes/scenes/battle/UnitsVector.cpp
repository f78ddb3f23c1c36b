/*
 * Keeps all units in one vector split into a run per side, with the bounds of each run in `ranges`
 * and a lookup by id beside it. Adding or removing a unit shifts the bounds of the later runs, so
 * the three containers have to change together.
 */
#include "scenes/battle/UnitsVector.h"

#include "scenes/battle/viewes/Unit.h"

#include <algorithm>

UnitsVector::UnitsVector() : ranges{{Side::player, {}}, {Side::opponent, {}}, {Side::neutral, {}}} {}

UnitsVector::UnitsVector(const UnitsVector&) = default;
UnitsVector& UnitsVector::operator=(const UnitsVector&) = default;
UnitsVector::~UnitsVector() = default;

void UnitsVector::addUnit(const IntrusivePtr<Unit>& unit) {
    const Side side = unit->getSide();
    if (!ranges.contains(side))
        return;
    // The run's old end is the place to insert, so `resizeRun` must come after. With runs 0-3, 3-5
    // and 5-6, a new player's unit goes to index 3, and the runs become 0-4, 4-6 and 6-7.
    items.insert(items.begin() + getEnd(side), unit);
    ids[unit->getID()] = unit.get();
    resizeRun(side, 1);
}

void UnitsVector::removeUnit(const IntrusivePtr<Unit>& unit) {
    const auto found = std::find(items.begin(), items.end(), unit);
    if (found == items.end())
        return;
    const auto index = found - items.begin();
    // The run is found by index and not by `getSide`, since the unit may have changed sides after
    // joining. The map goes in the order of the runs, so the first end beyond the index is the
    // right one; empty runs are passed over.
    const auto run = std::ranges::find_if(ranges, [&](const auto& each) { return index < each.second.second; });
    resizeRun(run->first, -1);
    ids.erase(unit->getID());
    // Comes last because `unit` may refer to this very element of `items`.
    items.erase(found);
}

void UnitsVector::clear() {
    for (auto& [side, range] : ranges)
        range = {};
    ids.clear();
    items.clear();
    ++_revision;
}

IntrusivePtr<Unit> UnitsVector::getUnit(int id) const {
    const auto found = ids.find(id);
    return found != ids.end() ? found->second : nullptr;
}

void UnitsVector::resizeRun(Side side, int change) {
    for (auto& [each, range] : ranges) {
        // Later runs move as a whole, while the unit's own run only moves its end. This needs the
        // order of `Side` to match that of the runs.
        if (each > side)
            range.first += change;
        if (each >= side)
            range.second += change;
    }
    ++_revision;
}

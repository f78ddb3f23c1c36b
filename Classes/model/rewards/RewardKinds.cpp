/*
 * Looks up the record that a settled reward names. The candidates are ordered by name, not by
 * weight, so the first is the reward's real content only once a single one is left.
 */
#include "model/rewards/RewardKinds.h"

#include "model/DataStorage.h"

namespace zr {

namespace {

template <class Record>
const Record* first_candidate(const Weights& candidates) {
    return candidates.empty() ? nullptr : DataStorage::shared().get<Record>(candidates.begin()->first);
}

} // namespace

const DataAbility* DataRewardAbility::get_non_random_ability() const {
    return first_candidate<DataAbility>(abilities);
}

const DataChest* DataRewardChest::get_non_random_chest() const {
    return first_candidate<DataChest>(chests);
}

const DataUnit* DataRewardUnitCards::get_non_random_unit() const {
    return first_candidate<DataUnit>(units);
}

} // namespace zr

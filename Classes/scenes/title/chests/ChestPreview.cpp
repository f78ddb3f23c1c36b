/*
 * Turns a chest's rewards into short texts, keyed by line name. The constructor sends itself as a
 * visitor through the rewards, and the visit for each kind writes its text into the shared map, so
 * the result is complete once the constructor returns.
 */
#include "scenes/title/chests/ChestPreview.h"

#include "core/runtime/Conversions.h"
#include "model/chests/DataChest.h"
#include "model/rewards/RewardKinds.h"

namespace {

std::string span(int min, int max) {
    return toStr(min) + "-" + toStr(max);
}

} // namespace

ChestPreview::ChestPreview(const zr::DataChest& chest) {
    for (const auto& reward : chest.rewards)
        reward->accept(this);
}

void ChestPreview::visit(zr::DataRewardScore* reward) {
    const zr::RewardRandomRange& range = reward->range;
    amounts[reward->resource.str()] =
        range.is_random() ? span(range.min, range.max) : toStr(reward->get_non_random_count());
}

void ChestPreview::visit(zr::DataRewardAbility* reward) {
    const zr::RewardRandomRange& range = reward->range;
    // Abilities add up over all such rewards, and the text is rewritten each time. A fixed reward
    // adds its count to both ends: 2-4 and then a fixed 1 give "3-5".
    _fewestAbilities += range.min < range.max ? range.min : range.count;
    _mostAbilities += range.min < range.max ? range.max : range.count;
    amounts["ability"] =
        _fewestAbilities < _mostAbilities ? span(_fewestAbilities, _mostAbilities) : toStr(_fewestAbilities);
}

void ChestPreview::visit(zr::DataRewardUnitCards* reward) {
    const zr::RewardRandomRange& range = reward->range;
    // Without a real range, where min is not below max, the fixed count is shown.
    amounts["cards"] = range.min < range.max ? span(range.min, range.max) : toStr(range.count);
}

/*
 * Sends a reward that keeps the base `accept` to the visitor's overload for `DataReward`.
 */
#include "model/rewards/DataReward.h"

#include "model/rewards/IVisitorDataReward.h"

namespace zr {

void DataReward::accept(IVisitorDataReward* visitor) {
    visitor->visit(this);
}

} // namespace zr

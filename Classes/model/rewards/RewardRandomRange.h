#pragma once

#include "model/framework/Object.h"

namespace zr {

/// An amount: drawn from `min` to `max` inclusive when `min` is the smaller, else `count`.
class RewardRandomRange : public Object {
public:
    int min = 0;
    int max = 0;
    int count = 0;

    bool is_random() const { return min < max && count == 0; }
    /// Draws `count` and clears the bounds.
    void generate_count();

    ZR_CLASS(RewardRandomRange, Object, min, max, count);
};

} // namespace zr

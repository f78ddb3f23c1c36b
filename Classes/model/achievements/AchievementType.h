#pragma once

#include "model/framework/Object.h"

namespace zr {

class ModelUser;

/// One level of an achievement: a target, and the gold for reaching it.
class AchievementType : public Object {
public:
    static constexpr int kComplete = 100;

    int gold_reward = 0;

    /// In whole percent, up to `kComplete`.
    virtual int get_progress(const ModelUser* user) const = 0;
    /// The target's figure.
    virtual int get_numeric_value() const = 0;

    ZR_ABSTRACT_CLASS(AchievementType, Object, gold_reward);
};

} // namespace zr

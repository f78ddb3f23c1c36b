#pragma once

#include "model/framework/Object.h"

namespace zr {

class ModelUser;

/// A test of the player's state that gates a tutorial, a shop product or a technology.
class Condition : public Object {
public:
    virtual bool is_able(const ModelUser* user) const = 0;

    ZR_ABSTRACT_CLASS(Condition, Object);
};

using Conditions = std::vector<IntrusivePtr<Condition>>;

/// Asks in order and stops at the first refusal; an empty list holds.
bool all_hold(const Conditions& conditions, const ModelUser* user);

} // namespace zr

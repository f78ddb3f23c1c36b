#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

/// Empty handles among the members are left out; with nothing left, the result is empty too.
ActionPtr sequence(std::vector<ActionPtr> members);
ActionPtr spawn(std::vector<ActionPtr> members);

ActionPtr repeat(ActionPtr inner, int times);
ActionPtr repeatForever(ActionPtr inner);

} // namespace engine

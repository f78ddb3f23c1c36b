#pragma once

#include "engine/actions/Action.h"

#include <pugixml.hpp>

#include <string>

namespace xmlLoader {

/// From a text such as "Sequence[DelayTime[1],FadeOut[0.3],RemoveSelf[]]"; empty when it describes no action.
engine::ActionPtr load_action(const std::string& text);
/// From the element's "value".
engine::ActionPtr load_action(pugi::xml_node element);
engine::ActionPtr load_action_from_file(const std::string& path);

} // namespace xmlLoader

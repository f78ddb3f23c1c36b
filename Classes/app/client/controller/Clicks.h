#pragma once

#include "engine/scene/Node.h"

/// Has the button of that name, anywhere in the dialog, run `action` in place of what its layout says.
void onClick(engine::Node& dialog, const std::string& buttonName, std::function<void()> action);

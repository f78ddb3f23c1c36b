#pragma once

#include "engine/scene/Node.h"

class SmartScene;

/// Null when no scene runs, or one of another kind.
SmartScene* runningSmartScene();

/// The running scene's child of that name, if any.
engine::Node* findOnRunningScene(std::string_view name);

/// Shows a layer on the running scene, alone above a shadow. Anything but a layer is ignored.
void pushWindow(const IntrusivePtr<engine::Node>& window);

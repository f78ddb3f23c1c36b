/*
 * Finds a button by name inside a dialog and replaces its click callback; without such a button
 * nothing happens.
 */
#include "app/client/controller/Clicks.h"

#include "engine/widgets/Button.h"
#include "toolkit/nodes/NodeLookup.h"

void onClick(engine::Node& dialog, const std::string& buttonName, std::function<void()> action) {
    if (auto* button = findNodeWithName<engine::Button>(&dialog, buttonName))
        button->setClickCallback([action = std::move(action)](engine::RefCounted*) { action(); });
}

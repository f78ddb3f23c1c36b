/*
 * Turns the layout's show_bubble callback into the event of that name, and sends hide_bubble when
 * close_bubble is touched.
 */
#include "scenes/title/AreaNewUnitNode.h"

#include "engine/widgets/Button.h"
#include "windows/common/Parts.h"

void AreaNewUnitNode::onLoaded() {
    NodeExt::onLoaded();
    partNamed<engine::Button>(this, "close_bubble")
        .setTouchCallback([this](engine::RefCounted*, engine::TouchPhase phase) {
            // Reacts as the finger lands, without waiting for a click.
            if (phase == engine::TouchPhase::Began)
                runEvent("hide_bubble");
        });
}

NodeExt::Callback AreaNewUnitNode::get_callback_by_description(const std::string& description) {
    return NodeExt::get_callback_by_description(description == "show_bubble" ? "runevent:show_bubble" : description);
}

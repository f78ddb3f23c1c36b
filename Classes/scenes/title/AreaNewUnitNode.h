#pragma once

#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

/// A unit on an area's page. A tap shows a bubble about it, and the next touch on the page hides that.
class AreaNewUnitNode final : public Extended<engine::Layout> {
public:
    void setAreaIndex(int /*area*/, bool available) { runEvent(available ? "set_availabled" : "set_unavailabled"); }
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;
};

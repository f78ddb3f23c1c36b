#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

/// One page of the title's pager: an area's picture, grey while it is locked, and the units that it brings.
class AreaPreviewNode final : public Extended<engine::Layout> {
public:
    void setIndex(int area);
    Callback get_callback_by_description(const std::string& description) override;

private:
    void onChangedRating() { setIndex(_area); }

    int _area = 0;
    Subscriptions _subscriptions;
};

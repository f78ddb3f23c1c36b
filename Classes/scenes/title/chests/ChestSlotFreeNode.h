#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/PlainNodes.h"

/// The free chest, or the time until the next one.
class ChestSlotFreeNode final : public NodeExt_ {
public:
    enum class State { locked, available };

    bool init() override;
    void onLoaded() override;
    State getCurrentStateSlot() const;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void onSlotChanged() { setState(getCurrentStateSlot()); }
    void onTimeChanged(int /*time*/) { onSlotChanged(); }
    void setState(State state);

    Subscriptions _subscriptions;
};

#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/PlainNodes.h"

namespace zr {
class ChestSlot;
}

/// One chest slot. It follows the model by itself once it has an index.
class ChestSlotNode final : public NodeExt_ {
public:
    enum class State { locked, opening, opened, empty };

    bool init() override;
    void setIndex(int index);
    State getCurrentStateSlot() const;
    Callback get_callback_by_description(const std::string& description) override;

private:
    /// Null while it has no index.
    const zr::ChestSlot* slot() const;
    void onSlotChanged(int index);
    void onTimeChanged(int /*time*/) { onSlotChanged(_index); }
    void setState(State state);
    void showOpening();

    int _index = -1;
    Subscriptions _subscriptions;
};

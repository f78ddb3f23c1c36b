#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

namespace zr {
class DataAbility;
}

/// The card of the ability that the node is named after: its charges, its price, and whether it sits in a slot.
class AbilityItem final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void onAbilityChanged();
    void showDialog();

    const zr::DataAbility* _ability = nullptr;
    Subscriptions _subscriptions;
};

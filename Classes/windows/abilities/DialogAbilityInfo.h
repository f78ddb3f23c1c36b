#pragma once

#include "core/runtime/Subscriptions.h"
#include "windows/common/DialogLayer.h"

namespace zr {
class DataAbility;
}

/// Describes an ability and sells its charges one at a time.
class DialogAbilityInfo final : public DialogLayer {
public:
    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

    void setData(const zr::DataAbility* ability);

private:
    void refreshContent();
    void buy();

    const zr::DataAbility* _ability = nullptr;
    bool _justBought = false;
    Subscriptions _subscriptions;
};

#pragma once

#include "core/runtime/Subscriptions.h"
#include "windows/common/DialogLayer.h"

namespace zr {
class DataChest;
}

/// Shows what a chest may give, and starts its opening or finishes that for gems. It closes when its slot changes.
class DialogRunOpenChest final : public DialogLayer {
public:
    /// The index that stands for the free chest.
    static constexpr int kFreeChest = -1;

    /// Without a `chest` it shows the slot's. Empty when there is neither.
    static IntrusivePtr<DialogRunOpenChest> create(int index, const zr::DataChest* chest = nullptr);

    using DialogLayer::init;
    bool init(int index, const zr::DataChest* chest);
    void onLoaded() override;
    using NodeExt::setProperty;
    bool setProperty(const std::string& keyword, const std::string& value) override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void open();
    void openNow();
    void onTimeChanged(int time);
    void onSlotChanged(int index);
    void showSlot(int time);
    void showFreeChest(int time);
    /// Shows the watch while there is time left.
    void showTimeLeft(int seconds);
    void showCost(int seconds);

    int _index = kFreeChest;
    const zr::DataChest* _chest = nullptr;
    bool _autoClose = true;
    Subscriptions _subscriptions;
};

#pragma once

#include "app/client/IRewardedVideoListener.h"
#include "app/client/ModalSpinner.h"
#include "windows/common/DialogLayer.h"

/// Offers to open a locked ability slot, for gems or for a video as the slot demands. It closes when any slot changes.
class DialogUnlockSlot final : public DialogLayer, public IRewardedVideoListener {
public:
    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

    void setIndex(int index);

    void reward() override;
    void onVideoStart() override;
    void onVideoFinished() override { _spinner.hide(); }

private:
    void close() { disappearance(true); }

    int _index = -1;
    ModalSpinner _spinner;
    Subscriptions _subscriptions;
};

#pragma once

#include "app/client/WindowRoles.h"
#include "core/runtime/Subscriptions.h"
#include "windows/common/DialogLayer.h"

/// A friend's invitation to a battle: accept, decline or block. The back key does not close it.
class DialogAcceptFriendlyBattle final : public DialogLayer, public IInvitationDialog {
public:
    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

    void set(int inviterId) override;

private:
    void onGotProfileInfo();
    void onAccept();
    void onDecline();
    void onBlock();

    int _inviterId = 0;
    Subscriptions _subscriptions;
};

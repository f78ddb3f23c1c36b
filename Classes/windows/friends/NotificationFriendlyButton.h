#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

/// Shows itself, with the inviter's name, while an invitation to a friendly battle waits; a tap opens its dialog.
/// It runs its event "shown" as it appears and "hidden" as it goes, by which a window makes room for it.
class NotificationFriendlyButton final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onEnter() override;
    Callback get_callback_by_description(const std::string&) override { return {}; }

private:
    void onGotRequestToBattle();
    void onGotProfile() { onGotRequestToBattle(); }
    static void onClick();

    Subscriptions _subscriptions;
};

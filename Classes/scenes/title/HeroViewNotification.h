#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/Layout.h"
#include "toolkit/nodes/NodeExt.h"

/// A label that shows while the player has a hero not looked at yet. It opens the hero room.
class HeroViewNotification final : public Extended<engine::Layout> {
public:
    bool init() override;
    void onEnter() override;

private:
    void onChanged();
    void onClick();

    Subscriptions _subscriptions;
};

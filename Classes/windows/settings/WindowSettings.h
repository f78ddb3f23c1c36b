#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/LayerExt.h"

/// The music and sound switches, the player's name and id, and the legal links.
class WindowSettings final : public LayerExt {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void onChanged();
    void showSwitch(const std::string& name, bool on);

    Subscriptions _subscriptions;
};

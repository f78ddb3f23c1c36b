#pragma once

#include "core/runtime/Subscriptions.h"
#include "engine/widgets/TextField.h"
#include "toolkit/nodes/LayerExt.h"

/// Renames the player: free the first time, for gems afterwards. It stays open until the server has agreed.
class DialogChangePlayerName final : public LayerExt {
public:
    bool init() override;
    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    void changeState();
    void change();
    void onFieldChanged(engine::TextField::Change change);
    void onPlayerNameChanged();

    engine::TextField* _field = nullptr;
    Subscriptions _subscriptions;
};

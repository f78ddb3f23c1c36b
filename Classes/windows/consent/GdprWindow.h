#pragma once

#include "core/runtime/Observer.h"
#include "toolkit/nodes/LayerExt.h"

/// Asks for the player's consent at start-up. Once that is stored, the window refuses to be built.
class GdprWindow final : public LayerExt {
public:
    static bool hasConsent();

    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

    Observer<void(bool accepted)> observerAnswer;

private:
    void accept();
};

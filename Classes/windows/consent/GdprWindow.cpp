/*
 * Asks for consent until the answer is stored on the device. init fails once it is, so trying to
 * create the window also serves as the check.
 */
#include "windows/consent/GdprWindow.h"

#include "core/device/UserData.h"
#include "engine/app/Director.h"
#include "model/DataStorage.h"

constexpr const char* kConsentKey = "gdpr";

bool GdprWindow::hasConsent() {
    return UserData::shared().get<bool>(kConsentKey);
}

bool GdprWindow::init() {
    // The back key must not close the window without an answer.
    setDispatchKeyBack(false);
    return LayerExt::init() && !hasConsent();
}

NodeExt::Callback GdprWindow::get_callback_by_description(const std::string& description) {
    const auto opening = [](const std::string& url) {
        // The address is copied into the callback, which outlives this call.
        return [url](engine::RefCounted*) { engine::Director::shared().view()->openUrl(url); };
    };
    if (description == "privacy_policy")
        return opening(zr::game_params().url_privacy_policy);
    if (description == "terms_of_use")
        return opening(zr::game_params().url_terms_of_use);
    if (description == "accept")
        return [this](engine::RefCounted*) { accept(); };
    return nullptr;
}

void GdprWindow::accept() {
    // Stored before the observers are told, so that one of them asking hasConsent already gets
    // true.
    UserData::shared().write(kConsentKey, true);
    observerAnswer.notify(true);
    disappearance();
}

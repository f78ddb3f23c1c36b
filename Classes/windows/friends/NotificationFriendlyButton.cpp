/*
 * Shows the button while the model holds an invitation whose sender's profile is known. Status,
 * profile and time events, and entering the scene, all lead to onGotRequestToBattle, which works
 * out the whole state again. With an inviter but no profile it requests the profile and keeps the
 * button hidden.
 */
#include "windows/friends/NotificationFriendlyButton.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "engine/widgets/Text.h"
#include "windows/common/Parts.h"

bool NotificationFriendlyButton::init() {
    // The button starts hidden, so the first invitation counts as a change and runs "shown".
    setVisible(false);
    _subscriptions.add(MODEL().observerStatus, this, &NotificationFriendlyButton::onGotRequestToBattle);
    _subscriptions.add(MODEL().observerProfiles, this, &NotificationFriendlyButton::onGotProfile);
    // Nothing else tells that an invitation was answered or has expired.
    _subscriptions.add(MODEL().observerTime, this, [this](int) { onGotRequestToBattle(); });
    return Extended::init();
}

void NotificationFriendlyButton::onEnter() {
    Extended::onEnter();
    onGotRequestToBattle();
}

void NotificationFriendlyButton::onGotRequestToBattle() {
    const int inviter = MODEL().getFriendlyBattleRequestId();
    const zr::UserProfile* profile = inviter > 0 ? MODEL().getProfile(inviter) : nullptr;
    // Read before setVisible overwrites it. The time event repeats this method, and the comparison
    // keeps "shown" and "hidden" to real changes.
    const bool wasShown = isVisible();
    setVisible(profile);
    if (inviter > 0 && !profile)
        BaseController::shared().requestProfile(inviter);
    if (!profile) {
        // A window may have made room for the challenge, and takes it back.
        if (wasShown)
            runEvent("hidden");
        return;
    }

    partNamed<engine::Text>(this, "playername").setString(profile->name);
    fitToChildren(*this);
    auto& back = partNamed<engine::Widget>(this, "back");
    // Stretches the background to the width that the fit has just given the row, and keeps its
    // height.
    back.setContentSize({getContentSize().width, back.getContentSize().height});
    back.setClickCallback([](engine::RefCounted*) { onClick(); });
    if (!wasShown)
        runEvent("shown");
}

void NotificationFriendlyButton::onClick() {
    // Asks the model again, as the invitation may have gone since the button was last updated.
    if (const int inviter = MODEL().getFriendlyBattleRequestId(); inviter > 0)
        BaseController::shared().showDialogAcceptFriendlyBattle(inviter);
}

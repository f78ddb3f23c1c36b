/*
 * Shows who sent an invitation and passes the player's answer to the controller. The name comes
 * from the inviter's profile, which set requests if the model lacks it; onGotProfileInfo then
 * fills the dialog, either at once or when a profile event arrives. Declining and blocking also
 * close the dialog here, while accepting only starts the battle.
 */
#include "windows/friends/DialogAcceptFriendlyBattle.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "engine/widgets/Text.h"
#include "windows/common/CallbackWords.h"
#include "windows/common/Parts.h"

bool DialogAcceptFriendlyBattle::init() {
    if (!DialogLayer::init())
        return false;
    setDispatchKeyBack(false);
    // The friends button opens this dialog whether or not the inviter's profile has come.
    _subscriptions.add(MODEL().observerProfiles, this, &DialogAcceptFriendlyBattle::onGotProfileInfo);
    return true;
}

NodeExt::Callback DialogAcceptFriendlyBattle::get_callback_by_description(const std::string& description) {
    using Dialog = DialogAcceptFriendlyBattle;
    static constexpr CallbackWord<Dialog> kWords[] = {
        {"accept", [](Dialog& dialog) { dialog.onAccept(); }},
        {"decline", [](Dialog& dialog) { dialog.onDecline(); }},
        {"block", [](Dialog& dialog) { dialog.onBlock(); }},
    };
    // The lookup is empty for a word outside the table, and such words, "yes" and "no" among them,
    // go on to the base class.
    const Callback own = callbackFor(kWords, *this, description);
    return own ? own : DialogLayer::get_callback_by_description(description);
}

void DialogAcceptFriendlyBattle::set(int inviterId) {
    // Must be set before anything else, since onGotProfileInfo finds the profile by this id.
    _inviterId = inviterId;
    if (!MODEL().getProfile(inviterId))
        BaseController::shared().requestProfile(inviterId);
    onGotProfileInfo();
}

void DialogAcceptFriendlyBattle::onGotProfileInfo() {
    const zr::UserProfile* profile = MODEL().getProfile(_inviterId);
    // The event does not say whose profile came, so it may be another user's, and the dialog goes
    // on waiting.
    if (!profile)
        return;
    engine::Node& content = partNamed(this, "content");
    partNamed<engine::Text>(&content, "playername").setString(profile->name);
    fitToChildren(content);
    for (const char* name : {"accept", "decline", "block"}) {
        // Layouts may start with the buttons disabled, so that no answer is given before the name
        // is known. A button that a layout leaves out is passed over.
        if (auto* button = findNodeWithName<engine::Widget>(this, name))
            button->setEnabled(true);
    }
}

void DialogAcceptFriendlyBattle::onAccept() {
    BaseController::shared().runFriendlyBattle(_inviterId, false);
}

void DialogAcceptFriendlyBattle::onDecline() {
    BaseController::shared().requestDeclineFriendlyBattle(_inviterId);
    disappearance();
}

void DialogAcceptFriendlyBattle::onBlock() {
    BaseController::shared().requestBlockFriendlyBattle(_inviterId);
    disappearance();
}

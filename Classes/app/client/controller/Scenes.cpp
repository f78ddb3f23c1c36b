/*
 * Moves the player between the title, the opponent search and friendly battles by calling the
 * hooks. Before a search it may stop for a low rating, full chest slots or an ability slot that
 * could be filled. The two dialogs receive the search as a callback, so the player can go on from
 * there.
 */
#include "app/client/AbilityAdvice.h"
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/Screens.h"
#include "app/client/controller/Clicks.h"
#include "model/DataStorage.h"
#include "services/notifications/LocalNotification.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/xmlLoader.h"

void BaseController::runTitleScene() {
    hooks().runTitle();
    // The title can run before there is a user. Permission for notifications is not asked while
    // the rating is still 0.
    if (USER() && USER()->get_rating() > 0)
        LocalNotification::requestAuthorization();
}

void BaseController::runSearchOpponentScene(int area, bool check, bool waitForever, bool withBot) {
    // Captures by value, since a dialog may run it long after this method has returned.
    const auto startSearch = [=, this] {
        hooks().runSearch(area, waitForever, withBot);
        ++_matchesCount;
    };
    // With `check` false neither the rating nor the advice is looked at. Otherwise the first
    // dialog that opens ends the chain, so the player sees one at a time.
    if (check && USER()->get_rating() < zr::DataStorage::shared().get<zr::DataAreaInfo>(toStr(area))->rating_to_inlock)
        showMessage("dialog_has_not_rating");
    else if (!check || !(warnOfFullChestSlots(startSearch) || offerToFillAbilitySlot(startSearch)))
        startSearch();
}

bool BaseController::warnOfFullChestSlots(const std::function<void()>& startSearch) {
    if (_warnedOfFullChestSlots || USER()->system_chests->find_empty_slot() != zr::SystemChests::kNoSlot)
        return false;
    // Set once and not reset here, so later searches with full slots start without this warning.
    _warnedOfFullChestSlots = true;
    showMessage("dialog_unable_to_receive_chest", "button_ok", startSearch);
    return true;
}

bool BaseController::offerToFillAbilitySlot(const std::function<void()>& startSearch) {
    if (!couldFillAbilitySlot(*USER()->system_abilities))
        return false;
    xmlLoader::macros::set("message", "dialog_has_not_selected_abilities");
    const auto dialog = xml::std::load_dialog();
    // Without a dialog the answer is false, and the search starts instead of getting stuck.
    if (!dialog)
        return false;
    pushWindow(dialog);
    // The raw pointer avoids a cycle: an owning one, held by the dialog's own button, would keep
    // the dialog alive.
    onClick(*dialog, "button_yes", [this, dialog = dialog.get()] {
        // The dialog leaves first: only the top level of a scene can close and hand the scene back.
        dialog->removeFromParent();
        openWindowAbilities();
    });
    onClick(*dialog, "button_no", startSearch);
    return true;
}

void BaseController::runFriendlyBattle(int friendId, bool master) {
    hooks().runFriendlyBattle(friendId, master);
    // The guest accepts here; the master has already sent the invitation.
    if (!master)
        requestAcceptFriendlyBattle(friendId);
}

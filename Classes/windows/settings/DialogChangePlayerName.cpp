/*
 * Lets the player type a new name, sends it, and closes once the model reports the change. The
 * layout's "change" press only passes the typed text to BaseController; the dialog stays as it is
 * until observerPlayerNameChanged calls onPlayerNameChanged. Which of the two price parts is shown
 * depends on whether the profile still has its base name.
 */
#include "windows/settings/DialogChangePlayerName.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "model/DataStorage.h"
#include "model/player/PlayerName.h"
#include "toolkit/layout/Macros.h"
#include "windows/common/Parts.h"

using Change = engine::TextField::Change;

bool DialogChangePlayerName::init() {
    if (!LayerExt::init())
        return false;
    _subscriptions.add(MODEL().observerPlayerNameChanged, this, &DialogChangePlayerName::onPlayerNameChanged);
    // The cost goes into a macro, so it has to be set before a layout that uses it is loaded.
    xmlLoader::macros::set("change_name_cost", toStr(zr::game_params().change_name_cost));
    return true;
}

void DialogChangePlayerName::onLoaded() {
    NodeExt::onLoaded();
    _field = &partNamed<engine::TextField>(this, "player_name");
    _field->setMaxLength(zr::kLongestName);
    _field->setCursorEnabled(true);
    _field->setChangeCallback([this](Change change) { onFieldChanged(change); });
    changeState();
}

// The lambdas read _field when pressed, not when they are made, so a callback may be handed out
// before onLoaded has found the field.
NodeExt::Callback DialogChangePlayerName::get_callback_by_description(const std::string& description) {
    if (description == "edit_name")
        return [this](engine::RefCounted*) { _field->attachKeyboard(); };
    if (description == "change")
        return [this](engine::RefCounted*) { change(); };
    return LayerExt::get_callback_by_description(description);
}

void DialogChangePlayerName::changeState() {
    const zr::UserProfile& profile = *USER()->profile;
    _field->setPlaceholder(profile.name);
    // The field starts with the current name as its text, so pressing "change" without typing
    // sends that same name.
    _field->setString(profile.name);
    partNamed(this, "change_free").setVisible(profile.is_base_name);
    partNamed(this, "change_paid").setVisible(!profile.is_base_name);
}

void DialogChangePlayerName::change() {
    BaseController::shared().requestChangePlayerName(_field->getString());
}

void DialogChangePlayerName::onFieldChanged(Change change) {
    if (change == Change::Attached) {
        _field->setPlaceholder("");
    } else if (change == Change::KeyboardWillShow) {
        runEvent("up");
    } else if (change == Change::KeyboardWillHide) {
        runEvent("down");
        // The keyboard can go away without the dialog asking for it, so the field is detached here
        // to end the editing as well.
        _field->detachKeyboard();
    }
}

void DialogChangePlayerName::onPlayerNameChanged() {
    // At once: the message that follows would stop a closing animation halfway, with the dialog still behind it.
    const IntrusivePtr<DialogChangePlayerName> self = this;
    // Removal may drop the last other reference to the dialog; self keeps it alive until this
    // method returns.
    removeFromParent();
    BaseController::shared().showMessage("#player_name_changed#");
}

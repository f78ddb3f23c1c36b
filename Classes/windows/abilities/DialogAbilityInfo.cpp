/*
 * Shows an ability with its charges and price, and sells more of it. Both setData() and the
 * model's observer lead to refreshContent(), which also celebrates a purchase if buy() has raised
 * _justBought.
 */
#include "windows/abilities/DialogAbilityInfo.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "model/general/DataLocale.h"
#include "toolkit/layout/Macros.h"
#include "windows/abilities/Charges.h"
#include "windows/common/Parts.h"

bool DialogAbilityInfo::init() {
    if (!DialogLayer::init())
        return false;
    _subscriptions.add(MODEL().observerAbilityChanged, this, &DialogAbilityInfo::refreshContent);
    return true;
}

NodeExt::Callback DialogAbilityInfo::get_callback_by_description(const std::string& description) {
    if (description == "buy")
        return [this](engine::RefCounted*) { buy(); };
    return DialogLayer::get_callback_by_description(description);
}

// Must follow the load at once, because every refresh reads the ability without a check for null.
void DialogAbilityInfo::setData(const zr::DataAbility* ability) {
    _ability = ability;
    refreshContent();
}

void DialogAbilityInfo::refreshContent() {
    const int charges = chargesOf(_ability);
    setTextAt(this, "window/count", formatCharges(charges));
    setTextAt(this, "window/ribbon/caption", _ability->visual.locale_name->value);
    setImageAt(this, "window/icon", _ability->visual.icon);
    setTextInRow(this, "window/button_buy/normal/cost_container/cost", toStr(_ability->cost));
    // Reading the flag also clears it, so several notifications within one purchase celebrate
    // once. The macro is set before the event, so that the event's actions can show the new count.
    if (std::exchange(_justBought, false)) {
        xmlLoader::macros::set("count", toStr(charges));
        runEvent("was_purcahse");
    }
}

void DialogAbilityInfo::buy() {
    // A purchase notifies before the call returns; a refused one must not be celebrated at some later change.
    _justBought = true;
    BaseController::shared().requestBuyAbility(_ability);
    _justBought = false;
}

/*
 * Draws one ability's card and opens its info dialog. The card subscribes in init(), learns its
 * ability in onLoaded() from the node's own name, and from then on redraws itself whole whenever
 * an ability or a slot changes.
 */
#include "windows/abilities/AbilityItem.h"

#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "model/DataStorage.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/nodes/SmartScene.h"
#include "windows/abilities/Charges.h"
#include "windows/abilities/DialogAbilityInfo.h"
#include "windows/common/Parts.h"

bool AbilityItem::init() {
    if (!Layout::init())
        return false;
    _subscriptions.add(MODEL().observerAbilitySlotChanged, this, &AbilityItem::onAbilityChanged);
    _subscriptions.add(MODEL().observerAbilityChanged, this, &AbilityItem::onAbilityChanged);
    return true;
}

void AbilityItem::onLoaded() {
    NodeExt::onLoaded();
    // The layout must name the node exactly after the ability, as the name is the key into the
    // data.
    _ability = zr::DataStorage::shared().get<zr::DataAbility>(getName());
    onAbilityChanged();
}

NodeExt::Callback AbilityItem::get_callback_by_description(const std::string& description) {
    if (description == "show_dialog")
        return [this](engine::RefCounted*) { showDialog(); };
    return NodeExt::get_callback_by_description(description);
}

void AbilityItem::onAbilityChanged() {
    const bool selected = USER()->system_abilities->is_ability_selected(_ability);
    // An ability in a slot counts as having none to spare: the card takes the empty background and
    // shows the caption instead of the count. With 3 charges and no slot it shows "x3" on the
    // other background.
    const int spare = selected ? 0 : chargesOf(_ability);
    partAt(this, "state_idle").setVisible(true);
    partAt(this, "state_idle/back_empty").setVisible(spare == 0);
    partAt(this, "state_idle/back_exist").setVisible(spare != 0);
    setTextAt(this, "count", formatCharges(spare));
    partAt(this, "count").setVisible(!selected);
    partAt(this, "selected_caption").setVisible(selected);
    setTextInRow(&partNamed(this, "cost_container"), "cost", toStr(_ability->cost));
}

void AbilityItem::showDialog() {
    // Set ahead of the load, so that the layout can use the macro while it is being read.
    xmlLoader::macros::set("ability", _ability->name);
    const auto dialog = xmlLoader::load_node<DialogAbilityInfo>(xml::windowsAbilities::DIALOG_INFO);
    dialog->setData(_ability);
    getSmartScene()->pushLayer(dialog, false);
}

/*
 * Fills the bar from the user's ability slots and passes the controller and the unselecting on to
 * the items. onLoaded must run before setController, which reaches just the items collected there.
 */
#include "scenes/battle/ui/WidgetAbilities.h"

#include "app/client/Model.h"
#include "model/abilities/DataAbility.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/ui/WidgetAbilityItem.h"
#include "toolkit/nodes/RequiredParts.h"

void WidgetAbilities::onLoaded() {
    uiLayoutExt::onLoaded();
    _items.clear();
    for (const auto& slot : USER()->system_abilities->slots) {
        if (!slot->data || slot->data->name == "empty")
            continue;
        // The name counts the items taken so far and not the slots: with the first slot empty, the
        // ability of the second goes to child "0".
        auto* item = &partAt<WidgetAbilityItem>(this, toStr(_items.size()));
        item->setVisible(true);
        item->setData(slot->data);
        item->setWidget(this);
        _items.push_back(item);
    }
}

void WidgetAbilities::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    for (WidgetAbilityItem* item : _items)
        item->setController(controller);
}

void WidgetAbilities::unselectAll() {
    for (WidgetAbilityItem* item : _items)
        item->unselectAbility();
}

NodeExt::Callback WidgetAbilities::get_callback_by_description(const std::string& description) {
    if (description.empty())
        return [](auto*) {};
    return uiLayoutExt::get_callback_by_description(description);
}

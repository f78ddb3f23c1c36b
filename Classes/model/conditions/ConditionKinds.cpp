/*
 * Answers each kind of condition from the player's state, except for tutorials, which are put to a
 * function that the application installs. The tests change nothing.
 */
#include "model/conditions/ConditionKinds.h"

#include "model/player/ModelUser.h"
#include "model/shop/DataShopProduct.h"
#include "model/tutorial/DataTutorial.h"

#include <algorithm>

namespace zr {

namespace {

std::function<bool(const std::string&)>& tutorial_answerer() {
    // Made on first use, so it can be set whatever the order of static initialization.
    static std::function<bool(const std::string&)> answerer;
    return answerer;
}

} // namespace

bool ConditionDontHasUnitsWithLevel::is_able(const ModelUser* user) const {
    // One unit is enough: for level 5, cards at 7 and 3 pass, while a card at 7 and a missing card
    // don't. An empty list of units fails.
    return std::ranges::any_of(units, [&](const DataUnit* unit) {
        const ModelUnit* card = user->system_cards->find_card(unit);
        return card && card->get_level() < level;
    });
}

bool ConditionHasChestInSlot::is_able(const ModelUser* user) const {
    const ChestSlot* slot = user->system_chests ? user->system_chests->find_slot(slot_index) : nullptr;
    // Records are compared by address. A vacant slot matches a condition that names the "empty"
    // record with `unlocked` false.
    return slot && slot->data == data && slot->is_process() == unlocked;
}

bool ConditionHasPurchasedItem::is_able(const ModelUser* user) const {
    return user->has_purchased(product->name);
}

bool ConditionNonPurchasedNoAds::is_able(const ModelUser* user) const {
    return !user->no_ads_purchased;
}

bool ConditionRating::is_able(const ModelUser* user) const {
    return user->get_rating() >= rating;
}

bool ConditionTechnology::is_able(const ModelUser* user) const {
    return user->system_technologies->technologies.at(technology_name)->level >= technology_level;
}

void ConditionTutorialComplete::set_answerer(std::function<bool(const std::string&)> isComplete) {
    tutorial_answerer() = std::move(isComplete);
}

bool ConditionTutorialComplete::is_able(const ModelUser*) const {
    return !tutorial_answerer() || tutorial_answerer()(data->name);
}

} // namespace zr

/*
 * Turns a shop product into a node by double dispatch: build hands the builder to the product's
 * visual, and the visit that matches sets the layout macros and calls load. An offer pack then
 * sends the builder through its rewards as well, and each supported reward fills the next numbered
 * line of the loaded item. The product, the result and the reward counter are kept as members
 * between these calls and build does not reset the last two, so use a new builder for each
 * product.
 */
#include "windows/shop/ProductBuilder.h"

#include "app/client/Model.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Formatters.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/rewards/RewardKinds.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/resources/ImageManager.h"
#include "toolkit/resources/Localization.h"
#include "windows/common/Parts.h"
#include "windows/shop/OfferOfTheDay.h"

namespace macros = xmlLoader::macros;

namespace {

constexpr const char* kStandardOfferColor = "00fff7";

// Null when the first reward is of another kind. The visits use this to leave the result empty
// instead of building an item with the wrong contents.
template <class Kind>
IntrusivePtr<Kind> firstAs(const zr::Rewards& rewards) {
    return dynamic_pointer_cast<Kind>(zr::entry_or(rewards, 0));
}

const zr::DataChest* chestOf(const zr::Rewards& rewards) {
    // A reward by rating names no chest itself: the player's current rating selects the rewards
    // from its ladder, and the first of those is examined in the same way. So the chest shown can
    // change with the rating.
    if (const auto byRating = firstAs<zr::DataRewardByRating>(rewards))
        return chestOf(byRating->ladder->get_rewards_by_rating(USER()->get_rating()));
    const auto chest = firstAs<zr::DataRewardChest>(rewards);
    return chest ? chest->get_non_random_chest() : nullptr;
}

} // namespace

void ProductBuilder::build(const zr::DataShopProduct* product) {
    // Set before accept, because the visits read the rewards, the price and the purchase word from
    // it.
    _product = product;
    if (product->visual)
        product->visual->accept(this);
    // The name is what ShopLayer::scrollToItem searches by. There is no node when the visual has
    // no item or its reward did not fit.
    if (_result)
        _result->setName(product->name);
}

void ProductBuilder::load(const std::string& layout, const std::string& callback) {
    // Macros last, so an item that set neither would show and buy the product before it.
    macros::set("callback", callback);
    macros::set("price", toStr(_product->cost_in_gems));
    _result = xmlLoader::load_node(layout);
}

void ProductBuilder::visit(zr::DataShopProductVisualResources* visual) {
    const auto amount = firstAs<zr::DataRewardScore>(_product->rewards);
    // Leaving before load keeps the result empty, so the caller adds no item.
    if (!amount)
        return;
    macros::set("title", visual->locale_title->value);
    macros::set("count", toStr(amount->get_non_random_count()));
    macros::set("icon", visual->icon);
    load(xml::windowsShop::ITEM_RESOURCE, purchaseWord());
}

void ProductBuilder::visit(zr::DataShopProductVisualChest*) {
    buildChestProduct(xml::windowsShop::ITEM_CHEST, purchaseWord());
}

void ProductBuilder::visit(zr::DataShopProductVisualChestForAds*) {
    // This item is paid for by watching a video, so its callback is the one ShopLayer answers with
    // an ad and not a purchase.
    buildChestProduct(xml::windowsShop::ITEM_CHEST_ADS, "video:chest");
}

void ProductBuilder::buildChestProduct(const std::string& layout, const std::string& callback) {
    const zr::DataChest* chest = chestOf(_product->rewards);
    if (!chest)
        return;
    macros::set("icon_chest", chest->visual.icon_shop);
    macros::set("title", chest->visual.locale_name->value);
    load(layout, callback);
}

void ProductBuilder::visit(zr::DataShopProductVisualOfferPack* visual) {
    // These macros have to be in place before load, which reads the layout. The reward lines are
    // nodes inside that layout, so they can only be filled after it.
    macros::set("offer_title", visual->locale_title->value);
    macros::set("offer_text", visual->locale_text->value);
    macros::set("color_major", visual->text_color_major.empty() ? kStandardOfferColor : visual->text_color_major);
    macros::set("icon", visual->icon);
    load(visual->path_to_custom_xml.empty() ? xml::windowsShop::ITEM_OFFER : visual->path_to_custom_xml,
         purchaseWord());

    for (const auto& reward : _product->rewards) {
        reward->accept(this);
        // Counted for rewards with an empty visit too, so a line's number is the reward's place in
        // the list: the third reward always belongs to "reward_2".
        ++_rewardCount;
    }
    // The timer is optional in a layout. Without it no update function is set, and the shop
    // subscribes nothing to the clock for this item.
    if (auto* timer = findNodeWithName<engine::Text>(_result.get(), "timer")) {
        _update = [timer](int now) {
            // Clamped because the item can stay on screen after its day has ended: ten seconds
            // past the end, secondsLeft gives -10 and the timer shows zero.
            timer->setString(formatTimeDurationShort(std::max(0, offerOfTheDay::secondsLeft(now))));
        };
        // Called once now so that the timer is right before the first tick.
        _update(CURRENT_TIME());
    }
}

void ProductBuilder::visit(zr::DataRewardScore* reward) {
    const auto& look = zr::DataStorage::shared().get<zr::DataResource>(reward->resource.str())->visual;
    showReward(look.icon, look.locale_name->value, reward->get_non_random_count());
}

void ProductBuilder::visit(zr::DataRewardAbility* reward) {
    if (const zr::DataAbility* ability = reward->get_non_random_ability())
        showReward(ability->visual.icon, ability->visual.locale_name->value, reward->get_non_random_count());
}

void ProductBuilder::visit(zr::DataRewardChest* reward) {
    if (const zr::DataChest* chest = reward->get_non_random_chest())
        showReward(chest->visual.icon_shop, chest->visual.locale_name->value);
}

void ProductBuilder::visit(zr::DataRewardNoAds*) {
    showReward("shop/icon_no_ads.png", Localization::shared().locale("no_ads"));
}

void ProductBuilder::visit(zr::DataRewardDoubleScore* reward) {
    const std::string icon = "shop/icon_" + reward->resource.str() + "_x2.png";
    // Not every resource need have a doubled picture. If the frame is missing, the empty name
    // makes showReward keep the icon from the layout.
    showReward(ImageManager::shared().findFrame(icon) ? icon : "", Localization::shared().locale("double_reward"));
}

void ProductBuilder::showReward(const std::string& icon, const std::string& name, std::optional<int> count) {
    // A layout may have fewer lines than the offer has rewards; the surplus rewards are then left
    // out.
    engine::Node* line = findNodeWithName(_result.get(), "reward_" + toStr(_rewardCount));
    if (!line)
        return;
    line->setVisible(true);
    if (!icon.empty())
        setImageAt(line, "icon", icon);
    setTextAt(line, "name", name);
    // Rewards without a count still write a 0, but the next line hides it.
    setTextAt(line, "count", toStr(count.value_or(0)));
    partAt(line, "count").setVisible(count.has_value());
}

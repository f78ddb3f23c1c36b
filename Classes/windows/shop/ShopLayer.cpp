/*
 * Builds the shop's row of items and answers their presses. Each product goes through a
 * ProductBuilder, and the resulting node is kept with its product so that it can later be marked
 * as sold out. Presses come back as descriptions: "purchase:" plus a product name becomes a
 * request to the server, and "video:" plus a kind starts a rewarded video, whose reward is
 * requested in reward. The spinner covers the wait and is taken away when rewards arrive.
 */
#include "windows/shop/ShopLayer.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/UserData.h"
#include "model/DataStorage.h"
#include "model/rewards/RewardMessages.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/Macros.h"
#include "windows/common/Parts.h"
#include "windows/shop/OfferOfTheDay.h"
#include "windows/shop/ProductBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

// Must match the prefix that ProductBuilder::purchaseWord puts before the product's name, since
// the callback is recognised by it and the rest is taken as the name.
constexpr std::string_view kPurchaseWord = "purchase:";
constexpr float kScrollPointsPerSecond = 5000;

void reportClick(const std::string& item) {
    Analytics::premium_shop_item_click(item, "", UserData::shared().getSessionNumber());
}

// Asks the request queue instead of keeping a flag, so the spinner follows the request itself.
bool isPurchasePending() {
    return BaseController::shared().getRequestManager().hasRequest<zr::RequestPurchaseNonInappProduct>();
}

} // namespace

bool ShopLayer::init() {
    if (!LayerExt::init())
        return false;
    xmlLoader::macros::set("reward_video_amount", toStr(zr::game_params().reward_video_amount));
    // Any rewards that arrive hide the spinner, whatever they were given for.
    _subscriptions.add(MODEL().observerRewards, this, [this](const zr::Rewards&) { hideSpinner(); });
    // Until onLoaded has built the row there are no items, so an early notification does nothing.
    _subscriptions.add(MODEL().observerUser, this, &ShopLayer::markSoldOut);
    return true;
}

void ShopLayer::onLoaded() {
    NodeExt::onLoaded();
    _row = &partNamed<engine::ScrollView>(this, "content");
    buildProducts();
}

NodeExt::Callback ShopLayer::get_callback_by_description(const std::string& description) {
    if (description.starts_with(kPurchaseWord)) {
        return [this, name = description.substr(kPurchaseWord.size())](engine::RefCounted*) {
            reportClick(name);
            purchaseNonInappProduct(name);
        };
    }
    if (description == "video:gems" || description == "video:chest") {
        // The part after the colon names both the report and the placement: "video:gems" is
        // reported as "video_gems" and played as "shop_gems".
        return [this, kind = description.substr(description.find(':') + 1)](engine::RefCounted*) {
            reportClick("video_" + kind);
            playAdsVideo("shop_" + kind);
        };
    }
    return LayerExt::get_callback_by_description(description);
}

void ShopLayer::buildProducts() {
    // The clocks go first, because their functions hold plain pointers to timer nodes inside the
    // items removed next.
    _itemClocks.clear();
    for (const Item& item : std::exchange(_items, {}))
        item.node->removeFromParent();

    // Added before the catalogue, so the offer comes ahead of those products in the row.
    if (const zr::DataShopProduct* offer = selectOffer())
        addProduct(offer, true);
    for (const zr::DataShopProduct* product : zr::game_params().shop_products) {
        if (product->is_shown(&MODEL()))
            addProduct(product, false);
    }
    arrange();
    markSoldOut();
}

const zr::DataShopProduct* ShopLayer::selectOffer() {
    return offerOfTheDay::select(CURRENT_TIME());
}

void ShopLayer::addProduct(const zr::DataShopProduct* product, bool sellsOnce) {
    // Has to live until the item is built, so that the callbacks in its layout are looked up in
    // this layer.
    const xmlLoader::BookedDirectory answersCallbacks(this);
    ProductBuilder builder;
    builder.build(product);
    const IntrusivePtr<engine::Node>& node = builder.getResult();
    if (!node)
        return;
    _row->addChild(node);
    _items.push_back({product, node, sellsOnce});
    // Only an offer with a timer has an update function; for the others it is empty and nothing is
    // subscribed.
    if (const auto update = builder.getUpdateFunc())
        _itemClocks.add(MODEL().observerTime, node.get(), update);
}

void ShopLayer::arrange() {
    // back() on an empty list would be undefined.
    if (_row->getChildren().empty())
        return;
    const engine::Vec2 kept = _row->getInnerPosition();
    _row->doLayout();
    // The last child is taken as the rightmost, so its right edge is the width of the whole row.
    // This has to come after doLayout, which places the children.
    _row->setInnerSize({_row->getChildren().back()->getBoundingBox().maxX(), _row->getInnerSize().height});
    // The position is read before the layout and put back after it, so that arranging does not
    // move what the player is looking at.
    _row->setInnerPosition(kept);
}

// The row is built once, and the server's refusal of what is no longer on sale would be a fatal error.
void ShopLayer::markSoldOut() {
    for (const auto& [product, node, sellsOnce] : _items) {
        auto* item = dynamic_cast<NodeExt*>(node.get());
        // USER() is tested before anything that needs a user. An offer can be sold out by its
        // purchase alone, while catalogue products go by is_shown only.
        if (item && USER() && (!product->is_shown(&MODEL()) || (sellsOnce && USER()->has_purchased(product->name))))
            item->runEvent("sold_out");
    }
}

void ShopLayer::scrollToItem(const std::string& prefix) {
    const auto& items = _row->getChildren();
    const auto item =
        std::ranges::find_if(items, [&](const auto& each) { return each->getName().starts_with(prefix); });
    if (item == items.end())
        return;
    const float x = (*item)->getPosition().x;
    // The scrollable distance is the part of the row that does not fit the view. With a row of
    // 3000, a view of 1000 and an item at 500, travel is 2000 and the target is 25 percent. A row
    // that fits has no travel, and the test avoids dividing by zero.
    const float travel = _row->getInnerSize().width - _row->getContentSize().width;
    _row->scrollToPercent({travel > 0 ? x / travel * 100 : 0, 0},
                          std::abs(x - _row->getInnerPosition().x) / kScrollPointsPerSecond,
                          engine::ScrollView::Easing::None);
}

void ShopLayer::purchaseNonInappProduct(const std::string& name) {
    // False means that no request is under way to wait for, so the spinner is hidden and
    // "on_purchase" is not run.
    if (!BaseController::shared().requestPurchaseNonInappProduct(name))
        return hideSpinner();
    runEvent("on_purchase");
    _spinner.showWhile(*this, isPurchasePending);
}

void ShopLayer::playAdsVideo(const std::string& placement) {
    // Noted before the video starts, because reward is called without saying which video it
    // belongs to.
    if (placement == "shop_gems")
        _videoReward = VideoReward::Gems;
    else if (placement == "shop_chest")
        _videoReward = VideoReward::Chest;
    showRewardedVideo(placement);
}

void ShopLayer::reward() {
    // Taken and cleared in one step, so a second call for the same video requests nothing.
    const VideoReward due = std::exchange(_videoReward, VideoReward::None);
    if (due == VideoReward::Gems)
        BaseController::shared().requestAddGemsFromRewardedVideo();
    else if (due == VideoReward::Chest)
        BaseController::shared().requestAddChestFromRewardedVideo();
}

/*
 * Exercises the shop from purchase to scrolling: packs, offers, rewarded videos, title banners and
 * the choice of the daily offer. Most tests open the shop at an item with scrollTo(), press that
 * item's button, then compare balances and look for a spinner left behind. Expected prices and
 * rewards come from the game's data, so they follow it when it changes. Some tests alter the
 * client's player or the product data directly to reach states that ordinary play would not.
 */
#include "core/device/UserData.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "support/launch/GameTest.h"
#include "windows/shop/OfferOfTheDay.h"
#include "windows/shop/ShopLayer.h"

#include <csignal>

namespace {

using zr::Resource;

class ShopWindow : public support::GameTest {
protected:
    ShopWindow() { start(); }

    // Opens the shop by way of the controller and lets time pass, so that the glide to the item is
    // over before anything is pressed.
    static void scrollTo(const std::string& item) {
        controller().openWindowShopWithScrollToItem("test", item);
        pass(3);
    }

    static int priceOf(const std::string& product) {
        return zr::DataStorage::shared().get<zr::DataShopProduct>(product)->cost_in_gems;
    }
};

TEST_F(ShopWindow, APackIsBoughtForGemsOrRefusedWithAMessage) {
    const int gems = balance(Resource::gems);
    scrollTo("gold");
    press("gold_small/button");
    EXPECT_EQ(balance(Resource::gems), gems - priceOf("gold_small"));
    // The player starts with 100 gold, so whatever the balance holds above that must equal the
    // count printed on the pack.
    EXPECT_EQ(textOf("gold_small/count"), "+" + std::to_string(balance(Resource::gold) - 100));
    EXPECT_FALSE(lookUp("spinner_big"));

    press("gold_large/button");
    EXPECT_TRUE(isShown("message_dialog"));
    EXPECT_FALSE(lookUp("spinner_big"));
}

TEST_F(ShopWindow, AnOfferSellsItselfAtItsOwnPriceAndOnlyOnce) {
    cheat("<RequestCheatAddResource count='500'/>");
    scrollTo("offer_no_ads");
    EXPECT_EQ(textOf("offer_no_ads/button/price/value"), std::to_string(priceOf("offer_no_ads")));
    press("offer_no_ads/button");
    EXPECT_TRUE(user().no_ads_purchased);
    EXPECT_TRUE(isShown("offer_no_ads/sold_out") && !isShown("offer_no_ads/button"));

    const std::string daily = zr::game_params().shop_offers.front()->name;
    scrollTo(daily);
    press(daily + "/button");
    EXPECT_TRUE(isShown(daily + "/sold_out"));
}

TEST_F(ShopWindow, AVideoPaysOnceAndStartsItsTimer) {
    const int gems = balance(Resource::gems);
    scrollTo("gems");
    press("video_gems/button");
    press("dialog_video_reward/window/button_ok");
    EXPECT_EQ(balance(Resource::gems), gems + zr::game_params().reward_video_amount);
    EXPECT_TRUE(isShown("video_gems/button/unavailabled"));
    EXPECT_TRUE(isShown("chest_free_ads/button/cost"));
    // Hands out the reward once more after the video has paid; this must end without an error
    // window or a lasting spinner.
    find<ShopLayer>("shop_layer").reward();
    settle();
    EXPECT_FALSE(lookUp("critical_error") || lookUp("spinner_big"));
}

// The video starts as the shop eases in, and its reward lands on a shop that has not finished doing so.
TEST_F(ShopWindow, AVideoFromTheTitleRewardsOverAWholeShop) {
    tap(waitFor("watch_video"));
    waitFor("dialog_video_reward");
    settle();
    // Full opacity and a height of 0 are where the easing ends, so other values would mean that it
    // was cut short.
    EXPECT_EQ(lookUp("shop_layer")->getOpacity(), 255);
    EXPECT_EQ(lookUp("shop_layer/content")->getPosition().y, 0);
}

TEST_F(ShopWindow, ATitleBannerOpensTheShopAtItsOffer) {
    auto& banners = dynamic_cast<engine::PageView&>(waitFor("offers"));
    for (int page = 0; page < banners.getPageCount(); ++page) {
        SCOPED_TRACE(page);
        // The banners turn by themselves, so the test waits for each page to come round.
        ASSERT_TRUE(stepUntil([&] { return banners.getCurrentPageIndex() == page; }));
        pass(1.5f);
        // Pages are named after their offers: "banner_offer_no_ads" would give "offer_no_ads".
        const std::string offer = banners.getPage(page)->getName().substr(std::string("banner_").size());
        tap(banners);
        settle();
        pass(1);
        const auto& row = dynamic_cast<engine::ScrollView&>(*lookUp("content"));
        const engine::Node* found = row.getChildByName(offer);
        ASSERT_NE(found, nullptr) << offer;
        const engine::Node& item = *found;
        // An item's box is measured inside the scrolled container, so the container's offset turns
        // it into a place in the view. An item from 900 to 1100 with an offset of -800 lies from
        // 100 to 300.
        const float left = item.getBoundingBox().minX() + row.getInnerPosition().x;
        const float right = item.getBoundingBox().maxX() + row.getInnerPosition().x;
        EXPECT_GE(left, 0);
        EXPECT_LE(right, row.getContentSize().width);
        // Uncovers the title again, so that the next banner can be tapped.
        press("shop_layer/header/button_close");
    }
}

TEST_F(ShopWindow, ARefusalLeavesNoSpinner) {
    scrollTo("gold");
    // Raises the gems on the client alone. The client then lets the purchase through and the
    // server turns it down, unlike the shortage that the client itself answers with a message.
    user().system_resources->resources[Resource::gems] = 1000;
    press("gold_large/button");
    EXPECT_TRUE(isShown("critical_error"));
    EXPECT_FALSE(lookUp("spinner_big"));
}

TEST_F(ShopWindow, ALostConnectionLeavesNoSpinnerEvenInSilence) {
    scrollTo("gold");
    // Set before the server is killed, so that the loss of the connection already falls under it.
    controller().setIgnoreWebServerDisconnect(true);
    server.stop(SIGKILL);
    press("gold_small/button");
    EXPECT_FALSE(lookUp("spinner_big"));
}

TEST_F(ShopWindow, ItMayGoDuringAVideo) {
    scrollTo("gems");
    // The shop is removed while the spinner is up, and the time passed afterwards lets the video
    // end without it.
    tap(waitFor("video_gems/button"));
    waitFor("spinner_big");
    lookUp("shop_layer")->removeFromParent();
    pass(3);
    EXPECT_FALSE(lookUp("spinner_big"));
}

TEST_F(ShopWindow, ScrollsToAnItemAtOneSpeed) {
    scrollTo("gold");
    auto& row = dynamic_cast<engine::ScrollView&>(*lookUp("content"));
    float at = row.getInnerPosition().x;
    find<ShopLayer>("shop_layer").scrollToItem(row.getChildren().front()->getName());
    std::vector<float> steps;
    for (int frame = 0; frame < 600; ++frame) {
        step();
        // Keeps the previous position while storing the new one. A frame without movement ends the
        // loop, and if the row never moved, the size check below fails.
        const float last = std::exchange(at, row.getInnerPosition().x);
        if (at == last)
            break;
        steps.push_back(at - last);
    }
    // The last frame may end the glide part of the way.
    ASSERT_GE(steps.size(), 4u);
    // With 20 a frame and 15 left to go, the last step is 15 and would fail the comparison.
    steps.pop_back();
    // The glide may run either way, so the tolerance of one percent is taken from the step's size
    // without its sign.
    EXPECT_THAT(steps, testing::Each(testing::FloatNear(steps.front(), std::abs(steps.front()) * 0.01f)));
}

TEST_F(ShopWindow, AProductWithoutAnItemIsSkipped) {
    // Both products are spoiled before the shop is built from them. The third shows that the rest
    // of the row still appears.
    zr::DataStorage::shared().shop_products.at("chest_iron").rewards.clear();
    zr::DataStorage::shared().shop_products.at("gold_small").visual = nullptr;
    scrollTo("chest");
    EXPECT_FALSE(lookUp("chest_iron") || lookUp("gold_small"));
    EXPECT_TRUE(lookUp("gold_medium"));
}

TEST_F(ShopWindow, AnOfferLastsADayOrUntilItIsBought) {
    constexpr int kDay = 86400;
    const auto& offers = zr::game_params().shop_offers;
    // Times are passed in, so no real clock is involved, but the calls build on each other: the
    // offer picked last is remembered and decides which comes next. Keep their order.
    EXPECT_EQ(offerOfTheDay::select(kDay), offers[0]);
    EXPECT_EQ(offerOfTheDay::select(2 * kDay - 1), offers[0]);
    EXPECT_EQ(offerOfTheDay::select(2 * kDay), offers[1]);
    user().purchased_products = {offers[1]->name};
    EXPECT_EQ(offerOfTheDay::select(2 * kDay), offers[2]);

    // With the last offer remembered, the turn passes to the first. That one is bought, so there
    // is no offer, and once the purchase is forgotten the same moment yields it.
    UserData::shared().write("of_name", offers.back()->name);
    user().purchased_products = {offers[0]->name};
    EXPECT_EQ(offerOfTheDay::select(9 * kDay), nullptr);
    user().purchased_products.clear();
    EXPECT_EQ(offerOfTheDay::select(9 * kDay), offers[0]);
}

} // namespace

/*
 * Checks the client controller by its outward effects: what the shop is asked, what the phone log
 * reports, which message opens and what the user's data hold afterwards. A probe in the scene
 * takes the shop's place and notes its calls as text, and the fixture joins these with the
 * reported placement into one string that a test can compare. The last test turns to the model's
 * clock and its observer.
 */
#include "app/client/WindowRoles.h"
#include "engine/widgets/Text.h"
#include "model/abilities/SystemAbilities.h"
#include "services/ServiceLocator.h"
#include "services/ads/IAdsService.h"
#include "support/client/ClientTest.h"
#include "toolkit/resources/Localization.h"

namespace {

using zr::Resource;

/// Stands in for the shop, which lives a floor above, and notes where it was asked to scroll.
class ShopProbe : public engine::Node, public IShopWindow {
public:
    void scrollToResource(Resource resource) override { calls.push_back("resource " + resource.str()); }
    void scrollToItem(const std::string& item) override { calls.push_back("item " + item); }
    void playAdsVideo(const std::string& placement) override { calls.push_back("video " + placement); }

    std::vector<std::string> calls;
};

class Controller : public support::ClientTest {
protected:
    // The probe is in the scene before a test body runs. The fixture keeps its own reference, so
    // the notes can be read whatever happens to the node in the scene.
    Controller() : shop(engine::make<ShopProbe>()) { scene().addChild(shop, 0, "shop_layer"); }

    /// What the shop was asked, then the placement that the opening reported.
    std::string shopOpenedBy(const std::function<void()>& action) {
        // Both records are emptied first, so the answer speaks of this action alone. Two calls and
        // a report without a placement give, for example, "item video; video shop_gems; no
        // placement", while a missing report ends in "unreported".
        shop->calls.clear();
        phoneLog.clear();
        action();
        std::string seen;
        for (const std::string& call : shop->calls)
            seen += call + "; ";
        if (phoneLog.find("premium_shop_click") == std::string::npos)
            return seen + "unreported";
        const std::size_t placement = phoneLog.find("placement:");
        // The piece runs up to the next comma. If there is none, find gives npos, the length
        // becomes huge, and substr stops at the end of the log.
        return seen + (placement == std::string::npos
                           ? "no placement"
                           : phoneLog.substr(placement, phoneLog.find(',', placement) - placement));
    }

    /// The shown message's text, and the message closed; empty without one.
    static std::string takeMessage() {
        engine::Node* dialog = scene().getChildByName("message_dialog");
        if (!dialog)
            return "";
        std::string text = findNodeWithName<engine::Text>(dialog, "message")->getString();
        // Removing the dialog makes the next call see only a newer message, so an empty answer
        // means that nothing was shown since.
        dialog->removeFromParent();
        return text;
    }

    static std::string textOf(const std::string& key) { return Localization::shared().locale(key); }

    IntrusivePtr<ShopProbe> shop;
};

TEST_F(Controller, AShortageOpensTheShopOnTheMissingCurrency) {
    balance(Resource::gems) = 0;
    balance(Resource::gold) = 0;
    const auto& chests = user().system_chests->slots;
    chests[0]->put(record<zr::DataChest>("wooden"));
    chests[1]->put(record<zr::DataChest>("iron"));
    // The second chest is already being opened, as the boost case needs, while the first one is
    // left unstarted for the fast opening.
    chests[1]->time_start_open = CURRENT_TIME();
    const auto* hero = record<zr::DataUnit>("hero_commander");
    user().system_cards->units.at(hero->name)->level = 1;
    user().profile->is_base_name = false;
    // With plenty of the other currencies, only gold or gems can be what is missing.
    for (auto& [currency, amount] : user().system_resources->resources) {
        if (currency != Resource::gems && currency != Resource::gold)
            amount = 100000;
    }

    // The order matters: the research case fills up the gold so that gems alone are short, and
    // therefore has to come after the cases that need gold at zero.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { controller().requestFastOpenChest(0); }, "item chest_free_ads; placement:chest_dialog"},
        {[] { controller().requestBoostChest(1); }, "item chest_free_ads; placement:chest_dialog"},
        {[] { controller().requestBuyAbility(record<zr::DataAbility>("ability_mine")); },
         "resource gold; placement:ability_window"},
        {[] { controller().requestUnlockSlot(2); }, "resource gems; placement:ability_window"},
        {[=] { controller().requestUnitUpgradeLevel(hero); }, "resource gold; placement:heroroom"},
        {[=] { controller().requestUnitSkillsReset(hero); }, "resource gems; placement:heroroom"},
        {[] {
             balance(Resource::gold) = 100000;
             controller().requestInstantResearchTechnology(record<zr::DataTechnology>("hollow_points"));
         },
         "resource gems; placement:technology_window"},
        {[] { controller().requestChangePlayerName("Someone"); }, "resource gems; placement:change_player_window"},
    };
    for (const auto& [action, opened] : cases)
        EXPECT_EQ(shopOpenedBy(action), opened) << opened;
    // A refused request must leave no trace: no gems below zero, no chest set going, and neither
    // an error nor a message beside the shop.
    EXPECT_EQ(balance(Resource::gems), 0);
    EXPECT_FALSE(chests[0]->is_process() || scene().getChildByName("critical_error"));
    EXPECT_EQ(takeMessage(), "");
}

TEST_F(Controller, ShopWordsOpenATabOrScrollToAnItem) {
    const auto pressed = [](const std::string& word) { controller().get_callback_by_description(word)(nullptr); };
    const std::pair<const char*, const char*> cases[] = {
        {"open_shop", "item chest_free_ads; placement:main_menu"},
        {"open_shop:gems", "resource gems; placement:widget_bank"},
        {"open_shop:gold", "resource gold; placement:widget_bank"},
        {"open_shop:offer_starter_kit", "item offer_starter_kit; no placement"},
        {"open_shop:video", "item video; video shop_gems; no placement"},
    };
    for (const auto& [word, opened] : cases)
        EXPECT_EQ(shopOpenedBy([&pressed, &pressedWord = word] { pressed(pressedWord); }), opened) << word;

    // An unknown word gives an empty function. The match is exact, so a stray underscore or a
    // capital letter is enough to miss.
    for (const char* stranger : {"open_shop_", "Open_shop", "", "exit"})
        EXPECT_FALSE(controller().get_callback_by_description(stranger)) << stranger;
}

TEST_F(Controller, FiftyFriendsMayTakeOneMore) {
    auto& friends = user().system_friends->friends->list;
    // The ids 100 to 149 make fifty friends. The limit refuses only above fifty, so friend 7
    // becomes the 51st and friend 8 is turned away with a message.
    for (int id = 100; id < 150; ++id)
        friends.push_back(id);
    EXPECT_TRUE(controller().requestAddFriend(7));
    EXPECT_EQ(std::ssize(friends), 51);
    EXPECT_FALSE(controller().requestAddFriend(8));
    EXPECT_EQ(takeMessage(), textOf("user_has_max_of_friends"));
    // Friend 7 is already on the list, which is refused silently. Although the list is full, no
    // message about the limit appears.
    EXPECT_FALSE(controller().requestAddFriend(7));
    EXPECT_EQ(takeMessage(), "");
}

TEST_F(Controller, SkillsThatWereNeverTrainedCannotBeReset) {
    controller().showDialogResetUnitSkills(record<zr::DataUnit>("hero_gregory"));
    EXPECT_EQ(takeMessage(), textOf("unit_skills_not_upgraded"));
}

TEST_F(Controller, EveryOtherCallShowsAVideoUnlessTheyAreBoughtOff) {
    int videos = 0;
    // The callback writes to a local variable, so it has to be removed from the shared service
    // before the test returns.
    ServiceLocator::shared().getAdsService()->observerSkippableVideoRequested.add(this, [&] { ++videos; });
    for (int call = 0; call < 4; ++call)
        controller().playSkippableAdsVideo("match_end");
    // Four calls end on a whole number of turns, so without the purchase the next four would bring
    // two more videos.
    EXPECT_EQ(videos, 2);
    user().no_ads_purchased = true;
    for (int call = 0; call < 4; ++call)
        controller().playSkippableAdsVideo("match_end");
    EXPECT_EQ(videos, 2);
    ServiceLocator::shared().getAdsService()->observerSkippableVideoRequested.remove(this);
}

TEST_F(Controller, TheClockTellsOnlyOfAChange) {
    std::vector<int> told;
    subscriptions.add(MODEL().observerTime, this, [&](int time) { told.push_back(time); });
    const int now = CURRENT_TIME();
    for (const int time : {now, now + 1, now + 1, 5})
        MODEL().set_time(time);
    // Setting the present time and repeating now + 1 are both silent, while the step back to 5 is
    // told, since any difference counts and not only progress.
    EXPECT_THAT(told, testing::ElementsAre(now + 1, 5));
    MODEL().observerTime.remove(this);
}

} // namespace

/*
 * Checks the small windows and badges that appear around the main screen: the yes-or-no dialog,
 * the rating request, the consent window and the notifier. It runs on the client fixture and
 * borrows the game fixture's static helpers where a window has to be pressed. Most tests write a
 * stored setting or a model value and then ask whether a window or badge is due, and since
 * settings persist between steps of a test, the order of those steps matters.
 */
#include "app/client/Screens.h"
#include "core/device/UserData.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Slack.h"
#include "core/runtime/Url.h"
#include "engine/scene/Autorelease.h"
#include "support/base/CapturedLog.h"
#include "support/launch/GameTest.h"
#include "windows/Registration.h"
#include "windows/common/DialogLayer.h"
#include "windows/common/Notifier.h"
#include "windows/consent/GdprWindow.h"
#include "windows/rateus/WindowRateUs.h"

namespace {

using support::GameTest;

class CommonWindows : public support::ClientTest {
protected:
    // The node types have to be registered before a window's XML can be built from them.
    CommonWindows() { registerWindowNodes(); }
};

TEST_F(CommonWindows, ADialogAnswersYesAndNoButNotTheBackKey) {
    folder.write("question.xml", R"(<node name="question">
        <node type="ui_button" name="yes" size="100x100" pos="100x100" callback="yes"/>
        <node type="ui_button" name="no" size="100x100" pos="300x100" callback="no"/></node>)");
    std::vector<bool> answers;
    for (const std::string way : {"yes", "no", "back"}) {
        // The callback records each answer. Back closes the dialog without calling it, so three
        // dialogs leave two answers.
        DialogLayer::createAndRun("question.xml", [&](bool answer) { answers.push_back(answer); });
        way == "back" ? pressKey(engine::KeyCode::Back) : tap(find(way));
        step(2);
        EXPECT_FALSE(findOnRunningScene("question")) << way;
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(CommonWindows, ARatingIsAskedAtTheFourthVictoryAndEveryTwentieth) {
    // Each call tries the same victory counts under the current settings, so three calls show how
    // the schedule changes. It overwrites the stored count and leaves it at 40.
    const auto askedAt = [] {
        std::vector<int> counts;
        for (const int victories : {0, 3, 4, 5, 20, 21, 40}) {
            UserData::shared().write("victories", victories);
            if (WindowRateUs::canShow())
                counts.push_back(victories);
        }
        return counts;
    };
    EXPECT_THAT(askedAt(), testing::ElementsAre(4));
    // Opening the window moves the schedule on: 4 no longer asks, and 20 and 40 do. Zero victories
    // do not ask, although 0 is a multiple of twenty.
    controller().openWindowRateUs();
    EXPECT_THAT(askedAt(), testing::ElementsAre(20, 40));
    // Once rated, no count asks again.
    UserData::shared().write("rated", true);
    EXPECT_THAT(askedAt(), testing::IsEmpty());
}

TEST_F(CommonWindows, APoorRatingSendsTheReviewAsOneValueAndAGoodOneOpensTheStore) {
    setenv("OSTRAVANE_CHAT_TOKEN", "test-token", 1);
    BuildSettings::shared().chatAddress = "https://chat.example";
    BuildSettings::shared().storePage = "https://store.example/game";
    std::vector<std::string> posts;
    // The replacement transport collects addresses in place of sending them, and supplies the
    // platform name seen in the message below.
    Slack::setTransport([&](const std::string& address, int) { posts.push_back(address); }, "android");
    const support::CapturedLog log;

    controller().openWindowRateUs();
    GameTest::settle();
    GameTest::press("stars/3");
    EXPECT_TRUE(GameTest::isShown("stars/3/star") && !GameTest::isShown("stars/4/star"));
    GameTest::press("review_text");
    // The text holds a format mark and a parameter separator. Both must arrive encoded inside the
    // message, so that "&channel=x" does not become a parameter of its own.
    type("%s&channel=x");
    GameTest::press("button_review");
    EXPECT_THAT(posts, testing::ElementsAre(testing::HasSubstr(
                           urlencodeValue("Platform: android rating: 3 UserID: 1, msg: %s&channel=x"))));
    EXPECT_TRUE(UserData::shared().get<bool>("rated"));

    controller().openWindowRateUs();
    GameTest::settle();
    // Four stars count as good: the review field is hidden, the same button posts nothing more,
    // and the store's address turns up in the log.
    GameTest::press("stars/4");
    EXPECT_FALSE(GameTest::isShown("review"));
    GameTest::press("button_review");
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_THAT(log.text(), testing::HasSubstr("https://store.example/game"));
}

// A slot is idle when it is open and either empty or holding an ability without charges. With the
// dynamite at 0 charges in the first slot and one spare mine, the badge shows. With the dynamite
// and the mine both charged and slotted, three spare charges of another ability change nothing.
TEST_F(CommonWindows, TheAbilityBadgeWantsAnIdleSlotAndAnAbilityToFillIt) {
    struct Case {
        const char* what;
        /// An ability's name, or "locked".
        std::array<const char*, 3> slots;
        /// Charges; every other ability has none.
        std::map<std::string, int> charges;
        bool badge;
    };
    // clang-format off
    const Case cases[] = {
        {"every slot locked", {"locked", "locked", "locked"}, {{"ability_desant", 2}}, false},
        {"an empty slot and a spare ability", {"locked", "empty", "locked"}, {{"ability_desant", 2}}, true},
        {"nothing to fill it with", {"empty", "locked", "locked"}, {}, false},
        {"what is owned is slotted already", {"empty", "ability_desant", "locked"}, {{"ability_desant", 2}}, false},
        {"a slotted ability is used up", {"ability_dynamite", "locked", "locked"}, {{"ability_mine", 1}}, true},
        {"every open slot has charges", {"ability_dynamite", "ability_mine", "locked"},
         {{"ability_dynamite", 1}, {"ability_mine", 1}, {"ability_desant", 3}}, false},
    };
    // clang-format on
    zr::SystemAbilities& abilities = *user().system_abilities;
    for (const Case& each : cases) {
        for (std::size_t index = 0; index < each.slots.size(); ++index) {
            zr::ModelAbilitySlot& slot = *abilities.slots.at(index);
            const bool locked = std::string_view(each.slots[index]) == "locked";
            // Both flags are set, so a slot opened by one case is locked again when a later case
            // asks for it.
            slot.locked_by_default = slot.locked = locked;
            slot.data = record<zr::DataAbility>(locked ? "empty" : each.slots[index]);
        }
        // Abilities that a case does not list go back to zero, so no charges carry over from the
        // case before.
        for (auto& [name, model] : abilities.models)
            model->storage_count = each.charges.contains(name) ? each.charges.at(name) : 0;
        EXPECT_EQ(Notifier::shared().hasAbilityNotification(), each.badge) << each.what;
    }
}

TEST_F(CommonWindows, AHeroCountsAsViewedOnlyWhenTheSettingSaysYes) {
    zr::ModelUnit& card = *user().system_cards->units.at("hero_commander");
    EXPECT_FALSE(Notifier::shared().hasNewHero()) << "a hero at level 0 is not owned";
    card.level = 1;
    // Four spellings count as yes. "YES" and "1" do not, so the comparison is neither free of case
    // nor numeric.
    for (const auto& [stored, viewed] : std::initializer_list<std::pair<const char*, bool>>{
             {"yes", true}, {"Yes", true}, {"true", true}, {"True", true}, {"1", false}, {"YES", false}, {"", false}}) {
        UserData::shared().write("hero_viewed_hero_commander", std::string(stored));
        // A fresh string each time shows that the name is filled in when a new hero is found and
        // left empty otherwise.
        std::string name;
        EXPECT_EQ(Notifier::shared().hasNewHero(&name), !viewed) << stored;
        EXPECT_EQ(name, viewed ? "" : "hero_commander") << stored;
    }
}

TEST_F(CommonWindows, TheStoreBadgeNeedsAVideoAndTheResearchBadgeAnIdleLaboratory) {
    const Notifier& badges = Notifier::shared();
    EXPECT_TRUE(badges.hasStoreNotification());
    // Resetting a timer to the present makes that video wait. The badge survives the first reset
    // and goes with the second, when both are waiting.
    user().reset_time_rewarded_video(zr::UserTimers::reward_video_gems, CURRENT_TIME());
    EXPECT_TRUE(badges.hasStoreNotification()) << "the chest's video alone is enough";
    user().reset_time_rewarded_video(zr::UserTimers::reward_video_chest, CURRENT_TIME());
    EXPECT_FALSE(badges.hasStoreNotification());
    advanceClock(24 * 3600);
    phone.script.videoAvailable = false;
    EXPECT_FALSE(badges.hasStoreNotification()) << "no video to watch";

    // The balance is returned by reference, so gears can be granted by assignment.
    balance(zr::Resource::gear_1) = 1000;
    ASSERT_TRUE(badges.hasTechnologyNotification());
    // A start time of now marks one technology as in production. That alone takes the badge away,
    // though the gears are still there.
    user().system_technologies->technologies.begin()->second->start_production_time = CURRENT_TIME();
    EXPECT_FALSE(badges.hasTechnologyNotification());
}

TEST_F(CommonWindows, StoredConsentKeepsTheConsentWindowFromBeingBuilt) {
    for (const auto& [stored, given] : std::initializer_list<std::pair<const char*, bool>>{
             {"yes", true}, {"Yes", true}, {"true", true}, {"True", true}, {"no", false}, {"1", false}, {"", false}}) {
        UserData::shared().write("gdpr", std::string(stored));
        // Creation yields null when consent is stored, so callers get no window to show. A stored
        // "no" builds the window just as an empty value does.
        EXPECT_EQ(engine::make<GdprWindow>() == nullptr, given) << stored;
    }
}

} // namespace

/*
 * Tests the friends window and the battle invitations with two accounts on one server. The player
 * acts through the client's windows, while Bob has no client and sends his requests straight to
 * the server. What Bob does therefore reaches the player's screen only after the client has talked
 * to the server, and the tests check both the widgets and the friend lists in the model.
 */
#include "app/client/transport/RequestManager.h"
#include "engine/widgets/Widget.h"
#include "model/Messages.h"
#include "services/ServiceLocator.h"
#include "services/social/ISocialService.h"
#include "support/launch/GameTest.h"
#include "support/model/Messages.h"

namespace {

class FriendsWindow : public support::GameTest {
protected:
    // The account is registered and named after the game has started, and every test can then find
    // Bob by name or by id.
    FriendsWindow() {
        start();
        _bob = server.registerPlayer();
        asBob("<RequestChangePlayerName name='Big Bob'/>");
    }

    IntrusivePtr<zr::CommandBase> asBob(const std::string& request) { return server.ask(_bob, request); }
    int bob() const { return _bob.id; }

    static void searchFor(const std::string& text) {
        press("search_text_field");
        type(text + "\n");
        settle();
    }

    // Bob adds the player and challenges him on the server. The status request that follows lets
    // the client learn of it, so the invitation can be shown once things settle.
    void getInvited() {
        const std::string me = " friend_id='" + std::to_string(user().id) + "'/>";
        asBob("<RequestAddFriend" + me);
        asBob("<RequestFriendlyBattle" + me);
        controller().getRequestManager().send(make_intrusive<zr::RequestStatus>(), Spinner::no);
        settle();
    }

private:
    support::ServerProcess::Account _bob;
};

TEST_F(FriendsWindow, APlayerIsFoundAddedAndRemoved) {
    asBob("<RequestStartBattle/>");
    press("bt_friends");
    EXPECT_TRUE(isShown("no_friends"));
    searchFor("nobody");
    EXPECT_TRUE(isShown("no_results"));
    press("button_back");

    searchFor("bob");
    press("button_add_friend");
    EXPECT_TRUE(user().system_friends->has_friend(bob()));
    EXPECT_TRUE(isShown("button_add_friend")) << "the results stay";

    press("button_back");
    EXPECT_EQ(textOf("friend/center/name"), "Big Bob");
    EXPECT_EQ(textOf("friend/center/def_count"), "1");
    press("button_delete");
    // Pressing delete just asks. Bob stays a friend until the confirmation.
    EXPECT_TRUE(user().system_friends->has_friend(bob()));
    press("button_confirm");
    EXPECT_TRUE(isShown("no_friends"));
}

TEST_F(FriendsWindow, AnAddThatWasNotSentStaysOnOffer) {
    press("bt_friends");
    searchFor(std::to_string(bob()));
    // The local list is filled past its limit with a placeholder id, so the client turns the add
    // down with a message. The button must stay enabled because nothing was sent.
    user().system_friends->friends->list.assign(zr::DataParams::FRIENDS_MAX + 1, 999);
    press("button_add_friend");
    EXPECT_TRUE(isShown("message_dialog"));
    EXPECT_TRUE(find<engine::Widget>("button_add_friend").isEnabled());
}

TEST_F(FriendsWindow, ASocialImportDuringASearchEndsItsSpinner) {
    // The link ties Bob's account to the social id "b", which the friends notification below
    // reports.
    asBob("<RequestLinkFacebook facebook_id='b'/>");
    press("bt_friends");
    searchFor("nobody");
    ISocialService& social = *ServiceLocator::shared().getSocialService();
    social.observerLogInSuccess.notify();
    EXPECT_TRUE(isShown("spinner_big") && !isShown("facebook_connect"));
    // Both social events are raised by hand: the login puts up the big spinner, and the list of
    // friends must take it down and add Bob, even with a search's results on display.
    social.observerFriends.notify({{"b", "Bob"}});
    settle();
    EXPECT_TRUE(user().system_friends->has_friend(bob()));
    EXPECT_FALSE(lookUp("spinner_big"));
}

TEST_F(FriendsWindow, ItMayGoWhileASearchIsOnItsWay) {
    press("bt_friends");
    press("search_text_field");
    // The search is sent without the text field, and the window is removed before the reply can be
    // handled. Neither a row nor a spinner may appear afterwards.
    controller().requestSearchProfiles("bob");
    lookUp("window_friends")->removeFromParent();
    settle();
    EXPECT_FALSE(lookUp("friend") || lookUp("spinner_request"));
}

TEST_F(FriendsWindow, AnInviterIsBlockedFromTheNotificationAndUnblockedInTheList) {
    getInvited();
    EXPECT_EQ(textOf("invitation/playername"), "Big Bob");
    press("invitation");
    // Back closes what the press opened, and the invitation itself remains to be blocked.
    pressKey(engine::KeyCode::Back);
    settle();
    press("block");
    EXPECT_TRUE(user().system_friends->has_blocked_user(bob()));
    EXPECT_TRUE(stepUntil([] { return !isShown("invitation"); }));

    press("bt_friends");
    press("tab_blocked");
    press("button_unblock");
    EXPECT_FALSE(user().system_friends->has_blocked_user(bob()));
    // The unblocked row goes, and this tab does not fall back on the text for having no friends.
    EXPECT_FALSE(lookUp("friend") || lookUp("no_friends"));
}

TEST_F(FriendsWindow, TheResearchMakesRoomForAChallengeWhileItStands) {
    getInvited();
    press("bt_technologies");
    pass(0.3f);
    // The grid is scaled below 1 while the invitation takes up space, and returns to exactly 1
    // after the block. Both checks wait 0.3 seconds for the change.
    EXPECT_LT(find<engine::Node>("grid").getScale().y, 1);
    press("invitation");
    press("block");
    EXPECT_FALSE(isShown("technology_window/invitation"));
    pass(0.3f);
    EXPECT_EQ(find<engine::Node>("grid").getScale().y, 1);
}

TEST_F(FriendsWindow, TheDialogWaitsForItsInviterAndTellsOfADecline) {
    getInvited();
    // A blank profile takes the place of what was known about Bob, so the dialog opens with its
    // button disabled and enables it later.
    MODEL().addProfile(bob(), make_intrusive<zr::UserProfile>());
    controller().openWindowFriends();
    EXPECT_FALSE(find<engine::Widget>("decline").isEnabled());
    ASSERT_TRUE(stepUntil([] { return find<engine::Widget>("decline").isEnabled(); }));
    settle();
    press("decline");
    // Bob asks the server for the answer, which proves that the decline went beyond the player's
    // client.
    const auto reply = asBob("<RequestWaitAnswerFriendlyBattle friend_id='" + std::to_string(user().id) + "'/>");
    EXPECT_EQ(support::answerOf<zr::ResponseWaitFriendlyBattle>(reply)->answer, zr::BattleAnswer::decline);
}

} // namespace

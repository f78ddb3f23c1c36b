/*
 * Plays a friendly invitation through two real games and checks how each ending looks from both
 * sides: accepted, declined, cancelled or refused by a block. Both processes run the same body and
 * split on isHost(). Each meet() pairs one message with one from the other side, so both halves
 * must reach the same meetings in the same order.
 */
#include "app/client/Model.h"
#include "app/client/transport/RequestManager.h"
#include "model/Messages.h"
#include "online/TwoPlayersTest.h"
#include "scenes/battle/BattleView.h"
#include "toolkit/resources/Localization.h"

namespace {

/// The host has the guest as a friend, and invites.
class Invitation : public support::TwoPlayersTest {
public:
    /// Leaves the host waiting in its room, and the guest with the invitation's dialog open.
    void invite() {
        if (isHost()) {
            controller().requestAddFriend(partnerId);
            waitForRequests();
            controller().requestFriendlyBattle(partnerId);
            playUntilInRoom();
        }
        // The guest asks for its status only after this, when the host already sits in its room.
        meet();
        if (!isHost()) {
            // The next heartbeat would bring it, within a quarter of a minute.
            controller().getRequestManager().send(make_intrusive<zr::RequestStatus>(), Spinner::no);
            playUntilShown("invitation");
            press("invitation");
            playUntilShown("accept");
        }
        // Holds the host until the guest has the dialog open, so that a cancel cannot overtake the
        // invitation.
        meet();
    }

    /// Its button leads back to the title.
    void expectMessage(const std::string& key) {
        playUntilShown("message");
        EXPECT_EQ(textOf("message"), Localization::shared().locale(key));
        play(1);
        tap(waitFor("button_ok"));
        playUntilScene("title_scene");
    }
};

TEST_F(Invitation, AcceptedLeadsToABattleThatLeavesTheRatingsAlone) {
    invite();
    if (!isHost())
        tap(waitFor("accept"));
    playUntilBattle();
    EXPECT_TRUE(battle().getScene()->isFriendly());

    expectTheHostToWin();
    EXPECT_EQ(user().get_rating(), 0);
}

TEST_F(Invitation, DeclinedSendsTheInviterBack) {
    invite();
    if (isHost()) {
        expectMessage("friendly_battle_message_on_decline");
    } else {
        press("decline");
        EXPECT_FALSE(isShown("accept"));
    }
}

TEST_F(Invitation, CancelledCanNoLongerBeAccepted) {
    invite();
    if (isHost()) {
        press("button_cancel");
        playUntilScene("title_scene");
    }
    // The host is back on its title before the guest accepts, so the acceptance always comes after
    // the withdrawal.
    meet();
    if (!isHost()) {
        tap(waitFor("accept"));
        expectMessage("friendly_button_nessage_on_decline");
    }
}

TEST_F(Invitation, FromSomebodyBlockedIsRefusedAtOnce) {
    if (!isHost()) {
        controller().requestBlockFriendlyBattle(partnerId);
        waitForRequests();
    }
    // The guest's block is settled before the host invites; without this meeting the invitation
    // could arrive first.
    meet();
    if (isHost()) {
        controller().requestAddFriend(partnerId);
        waitForRequests();
        controller().requestFriendlyBattle(partnerId);
        expectMessage("message_you_are_blocked");
    }
}

using TwoSearches = support::TwoPlayersTest;

TEST_F(TwoSearches, ACancelledOneLeavesNoRoomBehind) {
    if (!isHost()) {
        search();
        press("button_cancel");
        playUntilScene("title_scene");
    }
    // The guest's search is over before the host starts. A room left behind could take the host in
    // as the joiner, and playUntilBattle() would then fail on who is the master.
    meet();
    findEachOther();
}

} // namespace

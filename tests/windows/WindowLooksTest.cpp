#include "app/client/realtime/RealTimeLogic.h"
#include "app/client/transport/RequestManager.h"
#include "app/launch/search/SearchOpponentScene.h"
#include "engine/widgets/Button.h"
#include "model/Messages.h"
#include "model/rewards/RewardKinds.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "support/launch/GameTest.h"
#include "support/launch/Looks.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/LayerExt.h"
#include "tutorial/TutorialHelper.h"

namespace {

/// Opens every window of the meta-game that the hero room's looks leave out, at every shape of screen and in both
/// languages. Each must lie on the screen with its texts near their size; the screenshots are for a person to judge.
class WindowLooks : public support::GameTest, public testing::WithParamInterface<support::Look> {
protected:
    static void shoot(const std::string& picture) { saveScreenshot(picture + "_" + GetParam().name); }

    /// Shoots the window and checks that it fits.
    static void judge(const std::string& window, const std::string& picture) {
        settle();
        shoot(picture);
        support::expectFits(waitFor(window), picture);
    }

    static engine::Rect boundsOf(const std::string& name) {
        const engine::Node& node = waitFor(name);
        return node.getNodeToWorldTransform().apply(engine::Rect({}, node.getContentSize()));
    }

    /// The shown buttons of `window`, outside the challenge and its backdrop, that the challenge lies over.
    static std::vector<std::string> buttonsUnderTheChallenge(const std::string& window) {
        const engine::Node& invitation = waitFor("invitation");
        const engine::Rect covered = boundsOf("invitation");
        std::vector<std::string> under;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            for (const auto& child : node.getChildren()) {
                if (!child->isVisible() || child.get() == &invitation)
                    continue;
                const engine::Rect bounds =
                    child->getNodeToWorldTransform().apply(engine::Rect({}, child->getContentSize()));
                if (dynamic_cast<const engine::Button*>(child.get()) && bounds.intersects(covered) &&
                    child->getName() != "backdrop")
                    under.push_back(child->getParent()->getName() + "/" + child->getName());
                visit(*child);
            }
        };
        visit(waitFor(window));
        return under;
    }

    static void look(const std::string& button, const std::string& window, const std::string& picture) {
        press(button);
        judge(window, picture);
    }

    static void back() {
        pressKey(engine::KeyCode::Back);
        settle();
    }

    static void fillPurse() {
        for (const std::string currency : {"gold", "gems", "gear_1", "gear_2", "gear_3"})
            cheat("<RequestCheatAddResource resource='" + currency + "' count='900'/>");
    }

    /// A player who calls the player a friend, and may challenge them.
    void befriend() {
        _friend = server.registerPlayer();
        server.ask(_friend, "<RequestChangePlayerName name='Big Bob'/>");
        server.ask(_friend, "<RequestAddFriend" + aboutMe());
        cheat("<RequestAddFriend friend_id='" + std::to_string(_friend.id) + "'/>");
    }

    void getChallenged() {
        server.ask(_friend, "<RequestFriendlyBattle" + aboutMe());
        refresh();
    }

    int friendId() const { return _friend.id; }

private:
    static std::string aboutMe() { return " friend_id='" + std::to_string(user().id) + "'/>"; }

    static void refresh() {
        controller().getRequestManager().send(make_intrusive<zr::RequestStatus>(), Spinner::no);
        settle();
    }

    support::ServerProcess::Account _friend;
};

TEST_P(WindowLooks, EveryWindowLiesOnTheScreenWithItsTextsAtSize) {
    start({.pixels = GetParam().pixels, .language = GetParam().language, .draws = true});
    fillPurse();

    look("bt_settings", "settings_layer", "settings");
    look("button_rename", "dialog_change_player_name", "rename");
    back();
    back();

    look("bt_shop", "shop_layer", "shop");
    back();

    look("bt_technologies", "technology_window", "technologies");
    // The first row, whose timer stands nearest the columns' headings.
    press("hollow_points/button");
    press("button_technology_action");
    judge("technology_window", "technologies_research");
    look("forced_march/button", "dialog_technology_info", "technology_info");
    back();
    back();

    befriend();
    look("bt_friends", "window_friends", "friends");
    // A challenge that comes while the list is open stands in its header.
    getChallenged();
    judge("window_friends", "friends_invitation");
    back();
    judge("title_scene", "title_invitation");
    EXPECT_GT(boundsOf("invitation").minY(), boundsOf("new_units").maxY()) << "the challenge hides the area's units";
    look("invitation", "dialog_accept_battle", "invitation");
    // The back key leaves a challenge open.
    press("dialog_accept_battle/window/button_close");
    // The challenge stands over the foot of the shop and the research too.
    for (const auto& [button, window] :
         {std::pair{"bt_shop", "shop_layer"}, {"bt_technologies", "technology_window"}}) {
        look(button, window, std::string(window) + "_invitation");
        EXPECT_THAT(buttonsUnderTheChallenge(window), testing::IsEmpty()) << window;
        back();
    }

    const auto gold = make_intrusive<zr::DataRewardScore>();
    gold->resource = zr::Resource::gold;
    gold->range.count = 250;
    controller().openWindowOpenChest(zr::DataStorage::shared().get<zr::DataChest>("silver"), {gold});
    pass(2);
    judge("chest_open_layer", "chest_reward");
    press("chest_open_layer/next");

    controller().showDialogVideoAdsReward(20);
    judge("dialog_video_reward", "video_reward");
    back();

    controller().showMessage("dialog_has_not_gems");
    judge("message_dialog", "message");
    press("button_ok");

    controller().onCriticalError("server_are_not_availabled");
    judge("critical_error", "critical_error");
}

TEST_P(WindowLooks, TheChestLessonSpeaksBesideTheChestWindow) {
    start({.pixels = GetParam().pixels, .language = GetParam().language, .draws = true});
    user().system_chests->slots[0]->put(zr::DataStorage::shared().get<zr::DataChest>("training"));
    MODEL().observerChestSlotChanged.notify(0);
    TutorialHelper::shared().launch("chests");
    waitFor("tutorial_text");
    settle();
    shoot("chest_lesson");
    press("title_layer/chests/3/state_locked");
    waitFor("dialog_open_chest");
    settle();
    shoot("chest_lesson_dialog");
    EXPECT_FALSE(boundsOf("tutorial_text/speech/pop/back").intersects(boundsOf("dialog_open_chest/window")));
}

TEST_P(WindowLooks, TheSearchForAnOpponentLiesOnTheScreen) {
    start({.pixels = GetParam().pixels, .language = GetParam().language, .draws = true});
    controller().runSearchOpponentScene(1, false, true, false);
    waitForScene("search_scene");
    judge("search_scene", "search");
    press("button_cancel");
    waitForScene("title_scene");

    // A friendly battle that loses the battle rooms.
    befriend();
    controller().requestFriendlyBattle(friendId());
    waitForScene("search_scene");
    dynamic_cast<SearchOpponentScene&>(scene()).getRooms()->observerDisconnected.notify();
    judge("no_rooms", "search_no_rooms");
    press("no_rooms/window/button_ok");
    waitForScene("title_scene");

    controller().runBotArea(1);
    waitFor("prepare");
    judge("search_scene", "search_prepare");
    // The battle screen is judged by its own tests; this is for a person to look at beside the rest.
    waitFor("battle_interface");
    settle();
    shoot("battle");
}

/// The windows that a battle opens over itself.
TEST_P(WindowLooks, TheBattlesWindowsLieOnTheScreen) {
    start({.pixels = GetParam().pixels, .language = GetParam().language, .draws = true});
    controller().runBotArea(1);
    waitFor("battle_interface");
    press("button_settings");
    judge("battle_settings", "battle_settings");
    press("battle_settings/window/button_resume");

    // As an online battle shows it when the connection does not come back.
    auto& battle = dynamic_cast<BattleScene&>(scene());
    const auto lost = xml::std::load_dialog_broken_connection<LayerExt>();
    lost->setName("connection_lost");
    battle.getStage().pushLayer(lost, true);
    judge("connection_lost", "battle_connection_lost");
    lost->disappearance(true);
    settle();

    battle.getController()->onOpponentLeaveRoom();
    pass(0.3f);
    shoot("battle_opponent_left");
    support::expectFits(waitFor("opponent_leave"), "battle_opponent_left");
    waitFor("battle_result");
    judge("battle_result", "battle_result");
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLooks, testing::ValuesIn(support::everyLook()), support::lookName);

} // namespace

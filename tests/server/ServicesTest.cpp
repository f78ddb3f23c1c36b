/*
 * Drives the game rules through the same text requests a client sends, but calls the server object
 * directly and controls its clock. A request is signed, serialised and answered, then the reply
 * body is parsed back and either outlined or cast to a response type. Two players are registered
 * for each test in a temporary database. Timers run only when a test moves the clock, so limits
 * can be checked to the exact second.
 */
#include "model/DataStorage.h"
#include "model/Messages.h"
#include "server/game/GameServer.h"
#include "support/base/CapturedLog.h"
#include "support/base/TempFolder.h"
#include "support/model/GameData.h"
#include "support/model/Messages.h"

#include <gmock/gmock.h>

namespace {

using namespace zr;
using testing::ElementsAre;
using testing::Key;

constexpr int kAnn = 1;
constexpr int kBob = 2;

/// The game server without its HTTP front, on a clock that the test moves.
class Services : public testing::Test {
protected:
    Services() {
        support::loadShippedData();
        // Registration goes out under id 0 because no account exists yet. The players must be
        // registered in this order for the ids that the database hands out to match the constants.
        for (const int id : {kAnn, kBob})
            _keys[id] = ask<ResponseRegistration>(0, "<RequestRegistration/>")->auth_key;
    }

    server::GameServer::Reply send(int id, const std::string& request) {
        // Works at the level of status and raw body, which the failure test needs; the other
        // helpers go through it and look only at the parsed body.
        return _server.answer(support::signedRequest(request, id, _keys[id])->getSerializedString());
    }
    std::string run(int id, const std::string& request) {
        return support::outline(createCommand(send(id, request).body));
    }
    template <class Answer>
    IntrusivePtr<Answer> ask(int id, const std::string& request) {
        return support::answerOf<Answer>(createCommand(send(id, request).body));
    }

    IntrusivePtr<ModelUser> load(int id) { return ask<ResponseUser>(id, "<RequestUser/>")->user; }
    int gems() { return load(kAnn)->system_resources->resources.at(Resource::gems); }
    void giveGems(int count) { run(kAnn, "<RequestCheatAddResource count='" + std::to_string(count) + "'/>"); }
    std::string buy(const std::string& product) {
        return run(kAnn, "<RequestPurchaseNonInappProduct data='" + product + "'/>");
    }
    int inviterOf(int id) { return ask<ResponseStatus>(id, "<RequestStatus/>")->in_friend_battles_player_id; }

    // Seconds as the server sees them. The server reads this member at each call of its clock, so
    // adding to it takes effect at once.
    int now = 1'000'000;
    support::TempFolder folder;

private:
    // Declared after the folder and the clock on purpose: it needs both when built, and it is
    // destroyed before the folder that holds its database.
    server::GameServer _server{{folder.path() + "players.db", true, [this] { return now; }}};
    std::map<int, std::string> _keys;
};

TEST_F(Services, TheFirstRenameIsFreeAndLaterOnesCostGems) {
    // Two letters are too few, 21 characters are too many, and a line break is not allowed.
    for (const std::string name : {"Ян", "123456789012345678901", "a&#10;b"})
        EXPECT_EQ(run(kAnn, "<RequestChangePlayerName name='" + name + "'/>"), "Error: Cannot change name");
    // Exactly 20 characters, but 38 bytes in UTF-8, so the limit must count characters.
    EXPECT_EQ(run(kAnn, "<RequestChangePlayerName name='Анна Каренина Первая'/>"), "[ChangedPlayerName]");
    // Sets the balance to exactly one fee, so the second rename spends it all and the third one
    // fails for lack of gems.
    giveGems(game_params().change_name_cost - gems());
    EXPECT_EQ(run(kAnn, "<RequestChangePlayerName name='Ann'/>"), "[ResourcesChanged ChangedPlayerName]");
    EXPECT_EQ(run(kAnn, "<RequestChangePlayerName name='Anna'/>"), "Error: Cannot change name");
}

TEST_F(Services, ProfilesCarryTheRatingAndPresence) {
    const auto profiles = [&] {
        // Id 9 belongs to nobody and is left out of the answer without an error.
        return ask<ResponseUserProfiles>(
                   kAnn, "<RequestUserProfiles><ids><i value='2'/><i value='9'/></ids></RequestUserProfiles>")
            ->profiles;
    };
    run(kBob, "<RequestCheatAddRating count='70'/>");
    run(kBob, "<RequestStatus scene='battle'/>");
    // After 61 seconds of silence a player in battle still counts as present, while the same
    // silence after a plain status further down means offline.
    now += 61;
    ASSERT_THAT(profiles(), ElementsAre(Key(kBob)));
    EXPECT_EQ(profiles()[kBob]->rating, 70);
    EXPECT_EQ(profiles()[kBob]->online_status, OnlineStatus::in_battle);
    run(kBob, "<RequestStatus/>");
    EXPECT_EQ(profiles()[kBob]->online_status, OnlineStatus::online);
    now += 61;
    EXPECT_EQ(profiles()[kBob]->online_status, OnlineStatus::offline);
}

TEST_F(Services, PlayersAreFoundByIdNameOrSocialId) {
    const auto search = [&](const std::string& by) {
        return ask<ResponseSearchProfiles>(kAnn, "<RequestSearchUser " + by + "/>")->profiles;
    };
    run(kBob, "<RequestChangePlayerName name='Big Bob'/>");
    EXPECT_THAT(search("profile_id='2'"), ElementsAre(Key(kBob)));
    EXPECT_THAT(search("profile_name='bob'"), ElementsAre(Key(kBob)));
    // No criterion, SQL wildcards and a quote that would close a string literal must each match
    // nobody, and not everybody.
    for (const char* nobody : {"", "profile_name='%%%'", "profile_name=\"' OR 1=1 --\""})
        EXPECT_TRUE(search(nobody).empty()) << nobody;

    EXPECT_TRUE(ask<ResponseLinkFacebook>(kBob, "<RequestLinkFacebook facebook_id='b'/>")->result);
    // The social id is already linked to bob, so a second account cannot take it.
    EXPECT_FALSE(ask<ResponseLinkFacebook>(kAnn, "<RequestLinkFacebook facebook_id='b'/>")->result);
    // The list also holds an element without a value, which must not add a friend.
    run(kAnn,
        "<RequestAddFriendsByFacebook><facebook_ids><i value='b'/><i/></facebook_ids></RequestAddFriendsByFacebook>");
    EXPECT_THAT(load(kAnn)->system_friends->friends->list, ElementsAre(kBob));
}

TEST_F(Services, ANameIsFoundInAnyCaseOfAnyScript) {
    run(kAnn, "<RequestChangePlayerName name='Ёлка Player3'/>");
    run(kBob, "<RequestChangePlayerName name='Ёжик Щука'/>");
    // Case is ignored beyond Latin letters, but letters are not merged: "ежик" with a plain е does
    // not find "Ёжик". A fragment is enough, so the single letter ё finds both players.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"player3", {kAnn}}, {"PLAYER3", {kAnn}}, {"ёлка p", {kAnn}}, {"ЁЖИК", {kBob}}, {"ёжик", {kBob}},
        {"щУкА", {kBob}},    {"ё", {kAnn, kBob}}, {"ежик", {}},       {"player4", {}},
    };
    for (const auto& [name, found] : cases) {
        const auto profiles =
            ask<ResponseSearchProfiles>(kAnn, std::string("<RequestSearchUser profile_name='") + name + "'/>")
                ->profiles;
        std::vector<int> ids;
        for (const auto& [id, profile] : profiles)
            ids.push_back(id);
        EXPECT_EQ(ids, found) << name;
    }
}

TEST_F(Services, AnInvitationReachesAFriendUntilItIsAnsweredWithdrawnOrOld) {
    const auto invite = [&] { return ask<ResponseFriendlyBattle>(kAnn, "<RequestFriendlyBattle friend_id='2'/>"); };
    // Returns whether there was still an invitation to decline, which lets the test see from bob's
    // side if one was pending.
    const auto decline = [&] {
        return ask<ResponseAcceptBattle>(kBob, "<RequestAcceptFriendlyBattle friend_id='1' answer='decline'/>")
            ->battle_request_exist;
    };
    EXPECT_TRUE(invite()->canceled) << "no friend yet";
    run(kAnn, "<RequestAddFriend friend_id='2'/>");

    invite();
    EXPECT_EQ(inviterOf(kBob), kAnn);
    EXPECT_TRUE(decline());
    // The inviter is not told by itself; it learns of the refusal by asking. After that, bob's
    // status no longer names her.
    EXPECT_EQ(ask<ResponseWaitFriendlyBattle>(kAnn, "<RequestWaitAnswerFriendlyBattle friend_id='2'/>")->answer,
              BattleAnswer::decline);
    EXPECT_EQ(inviterOf(kBob), 0);

    invite();
    // The same request with the cancel flag withdraws the invitation, so bob has nothing left to
    // decline.
    run(kAnn, "<RequestFriendlyBattle friend_id='2' cancel='true'/>");
    EXPECT_FALSE(decline());
    invite();
    // An invitation left alone for 61 seconds is no longer shown.
    now += 61;
    EXPECT_EQ(inviterOf(kBob), 0);

    run(kBob, "<RequestBlockFriend friend_id='1'/>");
    EXPECT_TRUE(invite()->blocked);
    // The blocked invitation must not have been stored either.
    EXPECT_FALSE(decline());
}

TEST_F(Services, TheShopChecksPriceAndConditionsAndGivesWhatItShowed) {
    EXPECT_EQ(buy("chest_golden"), "Error: Cannot purchase item");
    giveGems(1000);
    const int before = gems();
    EXPECT_EQ(buy("gold_small"), "[ResourcesChanged ResourcesChanged [ResourceSource Rewards] User]");
    // The balance drops by the product's own cost, so the price comes from the shop data and not
    // from the request.
    EXPECT_EQ(gems(), before - DataStorage::shared().get<DataShopProduct>("gold_small")->cost_in_gems);
    EXPECT_EQ(ask<ResponseRewards>(kAnn, "<RequestPurchaseNonInappProduct data='chest_golden'/>")->chest_data->name,
              "golden");

    // One-time offers: the first purchase passes and a repeat is refused.
    for (const char* once : {"offer_no_ads", "offer_fighter_kit"}) {
        EXPECT_THAT(buy(once), testing::EndsWith("User]"));
        EXPECT_EQ(buy(once), "Error: Cannot purchase item");
    }
    EXPECT_EQ(buy("chest_free_ads"), "Error: Cannot purchase item");
}

TEST_F(Services, EachVideoPaysOncePerPause) {
    const int before = gems();
    EXPECT_EQ(run(kAnn, "<RequestAddGemsForRewardedVideo/>"), "[ResourcesChanged ResourceSource RewardedVideoResult]");
    EXPECT_EQ(gems(), before + game_params().reward_video_amount);
    // Gems and chests have separate pauses, so the chest is granted right after the gems, and only
    // the second chest is refused.
    EXPECT_THAT(run(kAnn, "<RequestAddChestForRewardedVideo/>"), testing::EndsWith("Rewards] RewardedVideoResult]"));
    EXPECT_EQ(run(kAnn, "<RequestAddChestForRewardedVideo/>"), "Error: Cannot reward video");
    // One second before the pause ends the reward is still refused; at exactly the full pause it
    // is paid, and the returned time is the new start.
    now += game_params().reward_video_frequence.at(UserTimers::reward_video_gems) - 1;
    EXPECT_EQ(run(kAnn, "<RequestAddGemsForRewardedVideo/>"), "Error: Cannot reward video");
    ++now;
    EXPECT_EQ(ask<ResponseRewardedVideoResult>(kAnn, "<RequestAddGemsForRewardedVideo/>")->time, now);
}

TEST_F(Services, ResearchEndsByTheServersClockButALateBoostIsNoError) {
    run(kAnn, "<RequestCheatAddResource resource='gear_1' count='99'/>");
    run(kAnn, "<RequestTechnologyResearch data='field_rations'/>");
    // Nobody reports the end of the first research. The server works it out from the clock when
    // the next request comes in, and accepts the second research.
    now += 3600;
    EXPECT_THAT(run(kAnn, "<RequestTechnologyResearch data='forced_march'/>"), testing::EndsWith("ChangedTechnology]"));
    now += 3600;
    // By now the second research has run out as well, yet the boost gets a normal answer. The
    // level of 2 confirms that both are counted, each once.
    EXPECT_EQ(run(kAnn, "<RequestTechnologyBoost data='forced_march'/>"), "[ResourcesChanged ChangedTechnology]");
    EXPECT_EQ(load(kAnn)->get_technology_tree_level(), 2);
}

TEST_F(Services, AChestOpensForAClientWhoseClockIsASecondAhead) {
    run(kAnn, "<RequestCheatAddChest chest='wooden'/>");
    run(kAnn, "<RequestRunOpeninigChest/>");
    // Two seconds early is refused and one second early is accepted, so the tolerance is exactly
    // one second.
    now += DataStorage::shared().get<DataChest>("wooden")->open_diration - 2;
    EXPECT_THAT(run(kAnn, "<RequestOpenChest/>"), testing::HasSubstr("Error"));
    ++now;
    EXPECT_THAT(run(kAnn, "<RequestOpenChest/>"), testing::HasSubstr("Rewards"));
}

TEST_F(Services, OpponentsAreRealPlayersOrBotsThatGrowWithTheRating) {
    const auto bot = [&] { return ask<ResponseScenario>(kAnn, "<RequestScenario area_index='1'/>")->opponent; };
    EXPECT_EQ(ask<ResponseOpponent>(kAnn, "<RequestOpponentUser opponent_id='2'/>")->opponent->id, kBob);
    // An unknown id still gets an opponent, so the client is never left without one here.
    EXPECT_TRUE(ask<ResponseOpponent>(kAnn, "<RequestOpponentUser opponent_id='9'/>")->opponent);

    EXPECT_EQ(bot()->get_technology_tree_level(), 0);
    // Offering the same player twice must work without an error. Afterwards the scenario for ann,
    // whose rating is close to his, names bob himself.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(run(kBob, "<RequestCheatAddBotUser/>"), "Ok");
    EXPECT_EQ(bot()->id, kBob);

    // At 400 bob is no longer a match, so the opponent is generated: its rating lies within 20 of
    // ann's, and its technology and hero skills are above the starting level.
    run(kAnn, "<RequestCheatAddRating count='400'/>");
    const auto strong = bot();
    EXPECT_NEAR(strong->get_rating(), 400, 20);
    EXPECT_GT(strong->get_technology_tree_level(), 0);
    EXPECT_GT(strong->system_cards->find_card(strong->selected_hero)->skills[0]->level, 0);
}

TEST_F(Services, TheMonitorNamesAnotherPlayerWhoIsSearching) {
    const char* select = "<RequestMonitor code='matchmaking_select'/>";
    // Without a code, this request announces that bob is searching in area 3.
    run(kBob, "<RequestMonitor area_index='3'/>");
    EXPECT_EQ(ask<ResponseMonitorSelect>(kAnn, select)->area_index, 3);
    // Bob is the only one searching, and a player is not offered to himself.
    EXPECT_EQ(run(kBob, select), "Ok");
    run(kBob, "<RequestMonitor code='matchmaking_end'/>");
    EXPECT_EQ(run(kAnn, select), "Ok");
}

TEST_F(Services, AFailureIsNoRefusalAndChangesNothing) {
    const support::CapturedLog log;
    server::Database database(folder.path() + "players.db");
    // A second connection to the same file plants a fault: each update of a user now fails, while
    // inserts still work. In SQLite, FAIL stops the statement but does not undo earlier changes or
    // end the transaction.
    database.run("CREATE TRIGGER full BEFORE UPDATE ON users BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(send(0, "<RequestRegistration/>").status, 500);
    EXPECT_THAT(log.text(), testing::HasSubstr("disk full"));
    // No third player may remain, so the server has to roll back what registration had written
    // before the failing update.
    EXPECT_FALSE(database.select("SELECT id FROM users WHERE id > 2").next());

    database.run("DROP TRIGGER full");
    // Only ann's stored state is damaged. Her request fails with a server error, and bob's account
    // must keep working.
    database.run("UPDATE users SET state = 'rot' WHERE id = 1");
    EXPECT_EQ(send(kAnn, "<RequestUser/>").status, 500) << "an error would make the client start a new account";
    EXPECT_TRUE(load(kBob)->initialized);
}

} // namespace

/*
 * Covers the account side of the offline rules: registration and profile requests, the pause after
 * a rewarded video, the friend and block lists, and cheats. Requests go in as XML, run returns an
 * outline of the answers, and answered gives access to the typed response of the request just run.
 * Brackets in an outline mark answers delivered as a list, even when it holds one entry. State
 * builds up within a test, so later expectations depend on earlier requests.
 */
#include "support/model/RulesTest.h"

#include <limits>
#include <numeric>
#include <tuple>

namespace {

using namespace zr;
using testing::ElementsAre;

class AccountRules : public support::RulesTest {
protected:
    ModelFriendsList& friends = *user->system_friends->friends;
};

TEST_F(AccountRules, OfflineTheAccountAnswersDirectly) {
    run("<RequestRegistration/>");
    EXPECT_EQ(answered<ResponseRegistration>()->user_id, 1);
    run("<RequestUser/>");
    EXPECT_TRUE(answered<ResponseUser>()->user == user);
    // Any opponent asked for offline is answered with the player's own user, even an id such as 99
    // that belongs to nobody here.
    run("<RequestOpponentUser opponent_id='99'/>");
    EXPECT_TRUE(answered<ResponseOpponent>()->opponent == user);
    EXPECT_EQ(run("<RequestHeroSelect hero='hero_elizabeth'/>"), "ChangedSelectedHero");
    EXPECT_EQ(user->selected_hero->name, "hero_elizabeth");
    EXPECT_EQ(run("<RequestChangePlayerName name='Other'/>"), "Response");
    // These requests need another player, so offline they fail with a message that starts with the
    // request's own name.
    for (const std::string type :
         {"RequestFriendlyBattle", "RequestWaitAnswerFriendlyBattle", "RequestAcceptFriendlyBattle"})
        EXPECT_TRUE(refuses('<' + type + "/>", type + ": has not offline functional"));
}

// The pause must be computed without int overflow and kept between 0 and the largest int. A video
// watched at 0 and asked about at the earliest int is 2147483648 seconds away, one more than int
// holds, so the result stops at the maximum.
TEST_F(AccountRules, AnyTimeOfTheLastVideoLeavesAPauseWithinBounds) {
    constexpr int kLatest = std::numeric_limits<int>::max(), kEarliest = std::numeric_limits<int>::min();
    for (const auto& [watched, moment, left] :
         {std::tuple(kLatest, 0, kLatest), {kEarliest, kLatest, 0}, {0, kEarliest, kLatest}}) {
        user->reset_time_rewarded_video(UserTimers::reward_video_gems, watched);
        EXPECT_EQ(user->get_left_time_to_rewarded_video(UserTimers::reward_video_gems, moment), left)
            << watched << " at " << moment;
    }
}

TEST_F(AccountRules, AFullListOfFriendsTakesOneMore) {
    // resize alone would leave equal zeros. Numbering from 100 gives distinct ids that do not
    // clash with 1 and 2 used below.
    friends.list.resize(DataParams::FRIENDS_MAX);
    std::iota(friends.list.begin(), friends.list.end(), 100);
    EXPECT_TRUE(refuses("<RequestAddFriend friend_id='100'/>", "Cannot add friend"));
    // The limit is tested before adding, so a list of exactly FRIENDS_MAX still accepts one entry,
    // and only the next is refused. Friend 100 fails earlier as a duplicate.
    EXPECT_EQ(run("<RequestAddFriend friend_id='1'/>"), "[FriendsListChanged]");
    EXPECT_TRUE(refuses("<RequestAddFriend friend_id='2'/>", "Cannot add friend"));
    run("<RequestRemoveFriend friend_id='1'/>");
    EXPECT_TRUE(answered<ResponseFriendsListChanged>()->removed);
    EXPECT_TRUE(refuses("<RequestRemoveFriend friend_id='1'/>", "Cannot remove friend"));
}

// Leaving out blocked means true. Blocking a friend also drops them from the friends list, hence
// two messages, while unblocking sends one and does not restore the friendship. A repeated block
// is refused with the same text as a needless unblock.
TEST_F(AccountRules, BlockingEndsAFriendship) {
    friends.list = {1, 2};
    EXPECT_TRUE(refuses("<RequestBlockFriend friend_id='1' blocked='false'/>", "Cannot unblock user"));
    EXPECT_EQ(run("<RequestBlockFriend friend_id='1'/>"), "[FriendsListChanged FriendsListChanged]");
    EXPECT_THAT(answered<ResponseFriendsListChanged>()->new_blocked, ElementsAre(1));
    EXPECT_THAT(friends.list, ElementsAre(2));
    EXPECT_TRUE(refuses("<RequestBlockFriend friend_id='1'/>", "Cannot unblock user"));
    EXPECT_EQ(run("<RequestBlockFriend friend_id='1' blocked='false'/>"), "[FriendsListChanged]");
    EXPECT_TRUE(friends.blocked.empty());
}

TEST_F(AccountRules, AnImportAddsEachKnownPlayerOnce) {
    // Two outside ids lead to player 5, who must be added once; x has no entry and is skipped
    // without failing the request.
    store->facebook_id_to_user_id = {{"a", 5}, {"b", 5}};
    run("<RequestAddFriendsByFacebook><facebook_ids><i value='a'/><i value='x'/><i "
        "value='b'/></facebook_ids></RequestAddFriendsByFacebook>");
    EXPECT_THAT(answered<ResponseFriendsListChanged>()->new_friends, ElementsAre(5));
}

using CheatRules = support::RulesTest;

TEST_F(CheatRules, EachNeedsTheRightAndAnswersInItsOwnWay) {
    // The order matters: the first RemoveChests finds nothing and answers Ok, the one after
    // AddChest reports the emptied slot. GetMatchReward comes last because its response is read
    // after the loop.
    const std::pair<std::string, std::string> cheats[] = {
        {"AddResource resource='gold' count='5'", "[ResourcesChanged]"},
        {"AddResource", ""},
        {"AddAbility ability='ability_mine' count='2'", "[ChangedAbility]"},
        {"UnitCardAdd data='hero_commander' cards='3'", "[ChangedModelUnit]"},
        {"AddRating count='-50'", "ChangedUserRating"},
        {"AddBotUser", "Ok"},
        {"BoostFreeChest", "ChestFreeSlotChanged"},
        {"RemoveChests", "Ok"},
        {"AddChest chest='iron'", "ChestSlotChanged"},
        {"RemoveChests", "[ChestSlotChanged]"},
        {"RemoveAbilities",
         "[ChangedAbility ChangedAbility ChangedAbility ChangedAbility ChangedAbility ChangedAbility]"},
        {"GetMatchReward count='6'", "Rewards"},
    };
    for (const auto& [cheat, outline] : cheats) {
        // The right is withdrawn again on each pass, since the previous pass left it granted.
        user->allow_cheats = false;
        EXPECT_TRUE(refuses("<RequestCheat" + cheat + "/>"));
        user->allow_cheats = true;
        EXPECT_EQ(run("<RequestCheat" + cheat + "/>"), outline) << cheat;
    }
    EXPECT_EQ(answered<ResponseRewards>()->rewards.size(), 6u);
    // With the chests removed, the first free slot is 1. Rating ends at 0 despite the -50, and
    // RemoveAbilities has taken back the charges added earlier.
    EXPECT_EQ(user->system_chests->find_empty_slot(), 1);
    EXPECT_EQ(user->get_rating(), 0);
    EXPECT_EQ(user->system_chests->chest_free->get_time_left(now), 0);
    EXPECT_EQ(user->system_cards->units.at("hero_commander")->collected_cards, 2);
    EXPECT_EQ(user->system_abilities->models.at("ability_mine")->storage_count, 0);
}

} // namespace

/*
 * Runs a game server in memory and talks to it as the first of two registered players. Each text
 * goes through ask, which moves the server's clock on and adds the player's id, key and version to
 * any request that parses. The constructor uses the same path to register both players. The list
 * of requests is written so that, sent in order, earlier ones prepare the state that later ones
 * work on.
 */
#include "abuse/fuzz/SampleServer.h"

#include "model/Messages.h"
#include "model/framework/Factory.h"
#include "model/general/DataParams.h"
#include "support/model/Messages.h"

namespace abuse {

// The server reads the time through this lambda, so it stands still except when ask moves it. The
// lambda holds this, so the object must stay where it was built. _now is declared before _server
// and thus already has its value when the server is constructed.
SampleServer::SampleServer() : _server({":memory:", true, [this] { return _now; }}) {
    // Registers through ask like any other request, then reads the key out of the parsed answer.
    const auto registerPlayer = [this] {
        return support::answerOf<zr::ResponseRegistration>(createCommand(ask("<RequestRegistration/>").body))->auth_key;
    };
    // Only the first player's key is kept, to go with the user_id 1 that ask adds. The order of
    // the two calls matters for that reason.
    _key = registerPlayer();
    // The key of the second player is dropped, as nobody sends as that player. It is there to be
    // named as friend, opponent or search result with id 2.
    registerPlayer();
}

server::GameServer::Reply SampleServer::ask(const std::string& request) {
    // Moves the clock before anything else, so a text that fails to parse takes its minute too.
    // The first registration is thus answered at 1700000060 and the second at 1700000120.
    _now += 60;
    pugi::xml_document document;
    // Without a parsed root there is nothing to attach the id and key to, so the server gets the
    // very bytes.
    if (!document.load_string(request.c_str()))
        return _server.answer(request);
    pugi::xml_node root = document.document_element();
    // append_attribute adds without replacing: a spoilt request that already has a user_id then
    // carries two, its own first.
    root.append_attribute("user_id") = 1;
    root.append_attribute("auth_key") = _key.c_str();
    root.append_attribute("version") = zr::DataParams::APP_VERSION;
    return _server.answer(toText(document));
}

// The order matters when the list is sent from top to bottom: gems and gold come before purchases,
// a chest before the requests on slot 0, an ability before it is selected, and a friend is added
// before the friendly battle and removed last. Moving a line up may turn its good answer into a
// refusal.
Corpus SampleServer::requests() {
    return {
        "<RequestUser firebase_token='t'/>",
        "<RequestStatus scene='title'/>",
        "<RequestCheatAddResource resource='gems' count='900'/>",
        "<RequestCheatAddResource resource='gold' count='9000'/>",
        "<RequestCheatAddResource resource='gear_1' count='500'/>",
        "<RequestCheatAddRating count='300'/>",
        "<RequestCheatAddAbility ability='ability_mine' count='2'/>",
        "<RequestCheatUnitCardAdd data='hero_commander' cards='20'/>",
        "<RequestCheatAddChest chest='silver'/>",
        "<RequestCheatBoostFreeChest/>",
        "<RequestCheatSendLog log='l' message='m'/>",
        "<RequestRunOpeninigChest slot_index='0'/>",
        "<RequestBoostChest slot_index='0'/>",
        "<RequestOpenChest slot_index='0'/>",
        "<RequestFastOpenChest slot_index='0'/>",
        "<RequestOpenChestFree/>",
        "<RequestAddChestForRewardedVideo tc='1'/>",
        "<RequestAddGemsForRewardedVideo/>",
        "<RequestPurchaseNonInappProduct data='offer_gold_boost'/>",
        "<RequestPurchaseNonInappProduct data='chest_iron'/>",
        "<RequestAbilityPurchase data='ability_mine'/>",
        "<RequestAbilityUnlockSlot slot_index='2'/>",
        "<RequestAbilitySelect data='ability_mine' slot_index='2'/>",
        "<RequestAbilityConsume data='ability_mine'/>",
        "<RequestAbilityUnselect data='ability_mine'/>",
        "<RequestUnitUpgradeLevel data='hero_commander'/>",
        "<RequestUnitSkillsTrain data='hero_commander'><skills><item value='1'/></skills></RequestUnitSkillsTrain>",
        "<RequestUnitSkillsReset data='hero_commander'/>",
        "<RequestHeroSelect hero='hero_commander'/>",
        "<RequestTechnologyResearch data='hollow_points'/>",
        "<RequestTechnologyBoost data='hollow_points'/>",
        "<RequestTechnologyResearchInstant data='hollow_points'/>",
        "<RequestAchievementClaimReward data='recruit'/>",
        "<RequestAchievementTaskCreateUnitInBattle unit_name='soldier_gunner'/>",
        "<RequestAchievementTaskKillUnitInBattle unit_name='neutral_spider'/>",
        "<RequestStartBattle area_index='1' is_friendly='false'/>",
        ("<RequestFinishBattle is_winner='true' area_index='1' time='90' left_time='9' has_radar='true' "
         "scenario_id='1'/>"),
        "<RequestDoubleRewardForAdsAds gold='20'/>",
        "<RequestOpponentUser opponent_id='2'/>",
        "<RequestOpponentUser opponent_id='0'/>",
        ("<RequestSendScenario area_index='1' area_variant='1' side='left' is_win='true'><player_commands "
         "type='GameplayCommandSequence'><commands><CommandSellUnit id='3' time='2'/></commands></player_commands>"
         "</RequestSendScenario>"),
        "<RequestScenario area_index='1' area_variant='1' is_winner='true' side='left'/>",
        "<RequestMonitor code='matchmaking_start' area_index='1' info='i'/>",
        "<RequestChangePlayerName name='Somebody'/>",
        "<RequestLinkFacebook facebook_id='77'/>",
        "<RequestAddFriendsByFacebook><facebook_ids><item value='77'/></facebook_ids></RequestAddFriendsByFacebook>",
        "<RequestSearchUser profile_id='2' profile_name='Play'/>",
        "<RequestUserProfiles><ids><item value='2'/></ids></RequestUserProfiles>",
        "<RequestAddFriend friend_id='2'/>",
        "<RequestFriendlyBattle friend_id='2' cancel='false'/>",
        "<RequestWaitAnswerFriendlyBattle friend_id='2'/>",
        "<RequestAcceptFriendlyBattle friend_id='2' answer='accept'/>",
        "<RequestBlockFriend friend_id='2' blocked='true'/>",
        "<RequestRemoveFriend friend_id='2'/>",
    };
}

} // namespace abuse

/*
 * Lets code act on a request by its concrete class without casts. A request's accept() calls
 * visit(this): the type of this picks the overload at compile time, and the virtual call then
 * picks the visitor. A CommandSequence passes the visitor on to its messages, so it has no
 * overload here. Messages that keep CommandBase's empty accept(), as the answers do, are passed
 * over silently. Since visit() returns nothing, a result has to leave through the visitor's own
 * state.
 */
#pragma once

#include <string>

namespace zr {

// Declarations are enough because the interface only passes pointers. Request.h includes this
// header, so including it back would make a cycle. A visitor that reads a request's fields must
// include that request's own header.
class Request;
class RequestAbilityConsume;
class RequestAbilityPurchase;
class RequestAbilitySelect;
class RequestAbilityUnlockSlot;
class RequestAbilityUnselect;
class RequestAcceptFriendlyBattle;
class RequestAchievementClaimReward;
class RequestAchievementTaskCreateUnitInBattle;
class RequestAchievementTaskKillUnitInBattle;
class RequestAddChestForRewardedVideo;
class RequestAddFriend;
class RequestAddFriendsByFacebook;
class RequestAddGemsForRewardedVideo;
class RequestBlockFriend;
class RequestBoostChest;
class RequestChangePlayerName;
class RequestCheat;
class RequestCheatAddAbility;
class RequestCheatAddBotUser;
class RequestCheatAddChest;
class RequestCheatAddRating;
class RequestCheatAddResource;
class RequestCheatBoostFreeChest;
class RequestCheatGetMatchReward;
class RequestCheatRemoveAbilities;
class RequestCheatRemoveChests;
class RequestCheatSendLog;
class RequestCheatUnitCardAdd;
class RequestDoubleRewardForAdsAds;
class RequestFastOpenChest;
class RequestFinishBattle;
class RequestFriendlyBattle;
class RequestHeroSelect;
class RequestLinkFacebook;
class RequestMonitor;
class RequestOpenChest;
class RequestOpenChestFree;
class RequestOpponentUser;
class RequestPurchaseNonInappProduct;
class RequestRegistration;
class RequestRemoveFriend;
class RequestRunOpeninigChest;
class RequestScenario;
class RequestSearchUser;
class RequestSendScenario;
class RequestStartBattle;
class RequestStatus;
class RequestTechnologyBase;
class RequestTechnologyBoost;
class RequestTechnologyResearch;
class RequestTechnologyResearchInstant;
class RequestUnitBase;
class RequestUnitSkillsReset;
class RequestUnitSkillsTrain;
class RequestUnitUpgradeLevel;
class RequestUser;
class RequestUserProfiles;
class RequestWaitAnswerFriendlyBattle;

/// Acts on each kind of request.
class IVisitorRequest {
public:
    // Static, so it can be read without a visitor at hand.
    static constexpr const char* TYPE = "IVisitorRequest";

    // Virtual, so that deleting a visitor through this interface also runs the destructor of the
    // concrete class.
    virtual ~IVisitorRequest() = default;

    // Each overload is pure, so a visitor that lacks one cannot be created. A new kind of request
    // needs a declaration above, an overload here and a body in each concrete visitor. A class
    // that overrides only some overloads hides the others from calls made through its own type,
    // unless it brings them back with a using declaration.
    virtual void visit(RequestAbilityPurchase* request) = 0;
    virtual void visit(RequestAbilityConsume* request) = 0;
    virtual void visit(RequestAbilitySelect* request) = 0;
    virtual void visit(RequestAbilityUnselect* request) = 0;
    virtual void visit(RequestAbilityUnlockSlot* request) = 0;
    virtual void visit(RequestAchievementClaimReward* request) = 0;
    virtual void visit(RequestAchievementTaskCreateUnitInBattle* request) = 0;
    virtual void visit(RequestAchievementTaskKillUnitInBattle* request) = 0;
    virtual void visit(RequestUnitBase* request) = 0;
    virtual void visit(RequestUnitUpgradeLevel* request) = 0;
    virtual void visit(RequestUnitSkillsTrain* request) = 0;
    virtual void visit(RequestUnitSkillsReset* request) = 0;
    virtual void visit(RequestRunOpeninigChest* request) = 0;
    virtual void visit(RequestBoostChest* request) = 0;
    virtual void visit(RequestFastOpenChest* request) = 0;
    virtual void visit(RequestOpenChest* request) = 0;
    virtual void visit(RequestOpenChestFree* request) = 0;
    virtual void visit(RequestAddChestForRewardedVideo* request) = 0;
    virtual void visit(RequestStatus* request) = 0;
    virtual void visit(RequestAddFriend* request) = 0;
    virtual void visit(RequestAddFriendsByFacebook* request) = 0;
    virtual void visit(RequestRemoveFriend* request) = 0;
    virtual void visit(RequestBlockFriend* request) = 0;
    virtual void visit(RequestFriendlyBattle* request) = 0;
    virtual void visit(RequestWaitAnswerFriendlyBattle* request) = 0;
    virtual void visit(RequestAcceptFriendlyBattle* request) = 0;
    virtual void visit(RequestStartBattle* request) = 0;
    virtual void visit(RequestFinishBattle* request) = 0;
    virtual void visit(RequestScenario* request) = 0;
    virtual void visit(RequestSendScenario* request) = 0;
    virtual void visit(RequestTechnologyBase* request) = 0;
    virtual void visit(RequestTechnologyResearch* request) = 0;
    virtual void visit(RequestTechnologyBoost* request) = 0;
    virtual void visit(RequestTechnologyResearchInstant* request) = 0;
    virtual void visit(RequestCheat* request) = 0;
    virtual void visit(RequestCheatAddBotUser* request) = 0;
    virtual void visit(RequestCheatAddResource* request) = 0;
    virtual void visit(RequestCheatAddAbility* request) = 0;
    virtual void visit(RequestCheatRemoveAbilities* request) = 0;
    virtual void visit(RequestCheatAddRating* request) = 0;
    virtual void visit(RequestCheatAddChest* request) = 0;
    virtual void visit(RequestCheatRemoveChests* request) = 0;
    virtual void visit(RequestCheatUnitCardAdd* request) = 0;
    virtual void visit(RequestCheatSendLog* request) = 0;
    virtual void visit(RequestCheatBoostFreeChest* request) = 0;
    virtual void visit(RequestCheatGetMatchReward* request) = 0;
    // Takes a plain Request, and would also take a derived class declared with ZR_CLASS instead of
    // ZR_REQUEST, which inherits an accept() where this is a Request*. A class with its own
    // ZR_REQUEST goes to its own overload and not here as well, so shared handling has to be
    // called explicitly.
    virtual void visit(Request* request) = 0;
    virtual void visit(RequestRegistration* request) = 0;
    virtual void visit(RequestUser* request) = 0;
    virtual void visit(RequestOpponentUser* request) = 0;
    virtual void visit(RequestPurchaseNonInappProduct* request) = 0;
    virtual void visit(RequestChangePlayerName* request) = 0;
    virtual void visit(RequestAddGemsForRewardedVideo* request) = 0;
    virtual void visit(RequestHeroSelect* request) = 0;
    virtual void visit(RequestMonitor* request) = 0;
    virtual void visit(RequestDoubleRewardForAdsAds* request) = 0;
    virtual void visit(RequestUserProfiles* request) = 0;
    virtual void visit(RequestSearchUser* request) = 0;
    virtual void visit(RequestLinkFacebook* request) = 0;

    // Gives this class's TYPE even in a visitor that declares its own, because a static constant
    // is not virtual. Such a visitor must override this method too.
    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr

/*
 * Lets code act on an answer by its concrete class, through the accept() that ZR_RESPONSE writes
 * into each answer. An action usually answers with a sequence of changes, and the visitor gets
 * them one by one in list order. A request shown to this visitor does nothing, since it keeps the
 * empty accept() for answers.
 */
#pragma once

#include <string>

namespace zr {

// Response.h includes this header, so the answers can only be declared here, not included.
class Response;
class ResponseAcceptBattle;
class ResponseAchievementChanged;
class ResponseAchievementTask;
class ResponseChangedAbility;
class ResponseChangedAbilitySlot;
class ResponseChangedModelUnit;
class ResponseChangedNoAds;
class ResponseChangedPlayerName;
class ResponseChangedSelectedHero;
class ResponseChangedTechnology;
class ResponseChangedUserRating;
class ResponseChestFreeSlotChanged;
class ResponseChestSlotChanged;
class ResponseDoubleReward;
class ResponseError;
class ResponseFriendlyBattle;
class ResponseFriendsListChanged;
class ResponseLinkFacebook;
class ResponseMonitorSelect;
class ResponseOk;
class ResponseOpponent;
class ResponseRegistration;
class ResponseResourceSource;
class ResponseResourcesChanged;
class ResponseRewardedVideoResult;
class ResponseRewards;
class ResponseScenario;
class ResponseSearchProfiles;
class ResponseStatus;
class ResponseUpdateVersion;
class ResponseUser;
class ResponseUserProfiles;
class ResponseWaitFriendlyBattle;

/// Acts on each kind of answer.
class IVisitorResponse {
public:
    static constexpr const char* TYPE = "IVisitorResponse";

    virtual ~IVisitorResponse() = default;

    // A new kind of answer needs its overload here and a body in each concrete visitor, or those
    // visitors become abstract.
    virtual void visit(ResponseChangedAbility* response) = 0;
    virtual void visit(ResponseChangedAbilitySlot* response) = 0;
    virtual void visit(ResponseAchievementChanged* response) = 0;
    virtual void visit(ResponseAchievementTask* response) = 0;
    virtual void visit(ResponseChangedModelUnit* response) = 0;
    virtual void visit(ResponseChestSlotChanged* response) = 0;
    virtual void visit(ResponseFriendsListChanged* response) = 0;
    virtual void visit(ResponseStatus* response) = 0;
    virtual void visit(ResponseFriendlyBattle* response) = 0;
    virtual void visit(ResponseWaitFriendlyBattle* response) = 0;
    virtual void visit(ResponseAcceptBattle* response) = 0;
    virtual void visit(ResponseOpponent* response) = 0;
    virtual void visit(ResponseScenario* response) = 0;
    // Carries the total after the change, so a visitor should store the count, not add it.
    virtual void visit(ResponseResourcesChanged* response) = 0;
    virtual void visit(ResponseResourceSource* response) = 0;
    virtual void visit(ResponseChangedTechnology* response) = 0;
    // The default Request::execute() answers with this plain class.
    virtual void visit(Response* response) = 0;
    virtual void visit(ResponseOk* response) = 0;
    virtual void visit(ResponseUpdateVersion* response) = 0;
    // A refusal comes here and not to the Response overload, although it derives from Response:
    // only the exact type of this counts in accept().
    virtual void visit(ResponseError* response) = 0;
    virtual void visit(ResponseRegistration* response) = 0;
    virtual void visit(ResponseUser* response) = 0;
    virtual void visit(ResponseRewards* response) = 0;
    virtual void visit(ResponseChestFreeSlotChanged* response) = 0;
    virtual void visit(ResponseChangedSelectedHero* response) = 0;
    virtual void visit(ResponseChangedNoAds* response) = 0;
    virtual void visit(ResponseChangedUserRating* response) = 0;
    virtual void visit(ResponseRewardedVideoResult* response) = 0;
    virtual void visit(ResponseChangedPlayerName* response) = 0;
    virtual void visit(ResponseMonitorSelect* response) = 0;
    virtual void visit(ResponseDoubleReward* response) = 0;
    virtual void visit(ResponseUserProfiles* response) = 0;
    virtual void visit(ResponseSearchProfiles* response) = 0;
    virtual void visit(ResponseLinkFacebook* response) = 0;

    // A derived visitor with its own TYPE has to override this, or it reports the interface's
    // name.
    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr

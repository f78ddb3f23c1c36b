/*
 * Takes in one answer by the visitor pattern: the answer picks the overload for its own type, and
 * that overload carries the change into the model. The overloads share the model they write to and
 * the origin given at construction, which tells them whether the amounts in an answer are still to
 * be added. The class adds no other state, so nothing it holds itself links one answer to the
 * next.
 */
#pragma once

#include "model/protocol/IVisitorResponse.h"

class Model;

namespace zr {
class ModelUser;
}

/// Applies one answer to the client's model and notifies its observers. A change that lacks a part, or that comes
/// before there is a player to change, is skipped.
class ResponseManager final : public zr::IVisitorResponse {
public:
    /// The local rules have changed the player already, so what an answer adds must not be added again.
    enum class Origin { server, localRules };

    // The default suits an answer whose effect the player has not had yet. With a balance of 100
    // and a reward of 50 that the client has already added, treating the answer as the server's
    // would give 200 instead of 150, so such a caller passes localRules.
    explicit ResponseManager(Model& model, Origin origin = Origin::server) : _model(model), _origin(origin) {}

    // An answer that arrives at this general overload leaves the model as it was.
    void visit(zr::Response*) override {}
    void visit(zr::ResponseOk*) override;
    void visit(zr::ResponseError* response) override;
    void visit(zr::ResponseUpdateVersion*) override;
    void visit(zr::ResponseRegistration* response) override;
    void visit(zr::ResponseUser* response) override;
    void visit(zr::ResponseOpponent* response) override;
    void visit(zr::ResponseScenario* response) override;
    void visit(zr::ResponseResourcesChanged* response) override;
    void visit(zr::ResponseResourceSource* response) override;
    void visit(zr::ResponseChangedAbility* response) override;
    void visit(zr::ResponseChangedAbilitySlot* response) override;
    void visit(zr::ResponseChangedModelUnit* response) override;
    void visit(zr::ResponseChangedSelectedHero* response) override;
    void visit(zr::ResponseChestSlotChanged* response) override;
    void visit(zr::ResponseChestFreeSlotChanged* response) override;
    void visit(zr::ResponseRewards* response) override;
    void visit(zr::ResponseChangedTechnology* response) override;
    void visit(zr::ResponseAchievementChanged* response) override;
    void visit(zr::ResponseAchievementTask* response) override;
    void visit(zr::ResponseChangedUserRating* response) override;
    void visit(zr::ResponseChangedPlayerName* response) override;
    void visit(zr::ResponseLinkFacebook* response) override;
    void visit(zr::ResponseChangedNoAds* response) override;
    void visit(zr::ResponseRewardedVideoResult* response) override;
    void visit(zr::ResponseDoubleReward* response) override;
    void visit(zr::ResponseFriendsListChanged* response) override;
    void visit(zr::ResponseStatus* response) override;
    void visit(zr::ResponseFriendlyBattle* response) override;
    void visit(zr::ResponseWaitFriendlyBattle* response) override;
    void visit(zr::ResponseAcceptBattle* response) override;
    void visit(zr::ResponseUserProfiles* response) override;
    void visit(zr::ResponseSearchProfiles* response) override;
    void visit(zr::ResponseMonitorSelect* response) override;

private:
    zr::ModelUser* user() const;

    // Held by reference, so the model must outlive this object.
    Model& _model;
    Origin _origin;
};

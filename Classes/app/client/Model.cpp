/*
 * Adds time-dependent reading to the stored state: profiles and invitations stay in place when
 * they grow old, and the getters hide them by comparing with the model's clock. The free functions
 * reach the model through the controller, which must exist first.
 */
#include "app/client/Model.h"

#include "app/client/BaseController.h"
#include "model/general/DataParams.h"

void Model::set_time(int value) {
    // Compared before the base class stores the new value, since afterwards the two would be
    // equal.
    const bool changed = value != current_time();
    ModelBase::set_time(value);
    if (changed)
        observerTime.notify(value);
}

zr::UserProfile* Model::getProfile(int userId) const {
    const auto found = _profiles.find(userId);
    if (found == _profiles.end() ||
        current_time() - found->second->received_time > zr::DataParams::TIME_TO_UPDATE_PROFILE)
        return nullptr;
    return found->second.get();
}

void Model::setFriendlyBattleInfo(int inviterId, int invitedAt) {
    _friendlyBattleRequestId = inviterId;
    _friendlyBattleTime = invitedAt;
}

int Model::getFriendlyBattleRequestId() const {
    // The bound is strict: an invitation made at 1000 is gone once the clock reaches 1000 plus the
    // lifetime.
    return current_time() - zr::DataParams::TIME_FRIENDLY_BATTLE_TTL < _friendlyBattleTime ? _friendlyBattleRequestId
                                                                                           : 0;
}

Model& MODEL() {
    return BaseController::shared().getModel();
}

zr::ModelUser* USER() {
    return MODEL().user.get();
}

zr::ModelUser* OPPONENT() {
    return MODEL().getOpponent();
}

int CURRENT_TIME() {
    return MODEL().current_time();
}

#pragma once

#include "core/runtime/Observer.h"
#include "model/friends/FriendMessages.h"
#include "model/player/ModelBase.h"
#include "model/player/ModelUser.h"
#include "model/rewards/DataReward.h"

#include <set>

/// The client's picture of the server's state, with one observer for each kind of change. `BaseController` owns the
/// only one. Every `zr::ResponseUser` replaces the user object: keep no pointer into it.
class Model final : public zr::ModelBase {
public:
    /// Notifies `observerTime` when the time differs.
    void set_time(int value) override;

    zr::ModelUser* getOpponent() const { return _opponent.get(); }
    void setOpponent(IntrusivePtr<zr::ModelUser> opponent) { _opponent = std::move(opponent); }

    void addProfile(int userId, IntrusivePtr<zr::UserProfile> profile) { _profiles[userId] = std::move(profile); }
    /// Null unless it was received within the last minute.
    zr::UserProfile* getProfile(int userId) const;

    void setFriendlyBattleInfo(int inviterId, int invitedAt);
    /// The inviting player, or 0 when there is none or the invitation has expired.
    int getFriendlyBattleRequestId() const;

    /// Wanted and not yet requested.
    std::set<int> pendingProfileIds;

    /// Any critical error, and any refusal.
    Observer<void()> observerError;
    /// A refusal only: unlike a lost connection, it is the server's own word.
    Observer<void()> observerRefusal;
    /// Every readable answer of the server, before it is applied; never offline.
    Observer<void(zr::CommandBase*)> observerResponse;
    Observer<void(int time)> observerTime;
    Observer<void(int secondsInBackground)> observerEnterForeground;
    Observer<void(int slotIndex)> observerChestSlotChanged;
    Observer<void()> observerChestFreeSlotChanged;
    Observer<void()> observerResourcesChanged;
    Observer<void()> observerAbilityChanged;
    Observer<void()> observerAbilitySlotChanged;
    Observer<void()> observerAchievementChanged;
    Observer<void()> observerRegistration;
    /// The answer about the player's whole state arrived, even one that holds no player.
    Observer<void()> observerUser;
    Observer<void(zr::ResponseOpponent*)> observerOpponent;
    Observer<void()> observerRatingChanged;
    Observer<void()> observerPlayerNameChanged;
    Observer<void(const zr::DataUnit*)> observerSelectedHeroChanged;
    Observer<void(const zr::DataUnit*)> observerUnitChanged;
    Observer<void(const zr::Rewards&)> observerRewards;
    Observer<void(const zr::DataTechnology*)> observerTechnologyChanged;
    Observer<void()> observerOk;
    Observer<void(zr::ResponseMonitorSelect*)> observerMonitor;
    Observer<void(int gold)> observerDoubleReward;
    Observer<void(zr::ResponseScenario*)> observerScenario;
    Observer<void()> observerFriendsListChanged;
    /// After `observerFriendsListChanged`, when entries were removed.
    Observer<void()> observerFriendsChanged;
    Observer<void()> observerProfiles;
    Observer<void(zr::ResponseSearchProfiles*)> observerSearchProfiles;
    Observer<void(int friendId, bool canceled, bool blocked)> observerFriendlyBattle;
    /// A heartbeat's answer reported an invitation.
    Observer<void()> observerStatus;
    Observer<void(zr::BattleAnswer)> observerWaitFriendlyBattle;
    Observer<void(bool invitationExists)> observerAcceptBattle;
    Observer<void(const zr::DataUnit*)> observerSkillsReset;
    Observer<void(bool linked)> observerLinkSocial;

private:
    IntrusivePtr<zr::ModelUser> _opponent;
    std::map<int, IntrusivePtr<zr::UserProfile>> _profiles;
    int _friendlyBattleTime = 0;
    int _friendlyBattleRequestId = 0;
};

Model& MODEL();
/// Null until the player's state has arrived.
zr::ModelUser* USER();
zr::ModelUser* OPPONENT();
/// The server's clock, in seconds.
int CURRENT_TIME();

#pragma once

#include "model/Messages.h"
#include "server/game/Lobby.h"
#include "server/game/storage/PlayerStore.h"

namespace server {

using Answer = IntrusivePtr<zr::CommandBase>;

/// What serving one request of a known player has to work with. Only the sender is saved afterwards.
struct Visit {
    Database& database;
    PlayerStore& players;
    Lobby& lobby;
    zr::ModelUser& sender;
    int now;

    /// A player as others are shown it, with the profile's rating and status filled in; empty for an unknown id.
    IntrusivePtr<zr::ModelUser> shownPlayer(int id) const;
};

// The requests that the model's rules cannot answer, or would answer as if offline.

// AccountService.cpp
Answer serve(Visit& visit, const zr::RequestUser& request);
Answer serve(Visit& visit, const zr::RequestChangePlayerName& request);
Answer serve(Visit& visit, const zr::RequestLinkFacebook& request);
Answer serve(Visit& visit, const zr::RequestCheatSendLog& request);

// FriendService.cpp
Answer serve(Visit& visit, const zr::RequestUserProfiles& request);
Answer serve(Visit& visit, const zr::RequestSearchUser& request);
Answer serve(Visit& visit, const zr::RequestStatus& request);
Answer serve(Visit& visit, const zr::RequestFriendlyBattle& request);
Answer serve(Visit& visit, const zr::RequestWaitAnswerFriendlyBattle& request);
Answer serve(Visit& visit, const zr::RequestAcceptFriendlyBattle& request);

// MatchService.cpp
Answer serve(Visit& visit, const zr::RequestOpponentUser& request);
Answer serve(Visit& visit, const zr::RequestScenario& request);
Answer serve(Visit& visit, const zr::RequestSendScenario& request);
Answer serve(Visit& visit, const zr::RequestMonitor& request);

// ShopService.cpp
Answer serve(Visit& visit, const zr::RequestPurchaseNonInappProduct& request);
Answer serve(Visit& visit, const zr::RequestAddGemsForRewardedVideo& request);
Answer serve(Visit& visit, const zr::RequestAddChestForRewardedVideo& request);

/// Answers any request: by one of the above, or else by its own rules.
Answer serveRequest(Visit& visit, zr::Request& request);

} // namespace server

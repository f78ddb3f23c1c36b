#pragma once

#include "model/abilities/AbilityMessages.h"
#include "model/achievements/AchievementMessages.h"
#include "model/cards/CardMessages.h"
#include "model/cheats/CheatRequests.h"
#include "model/chests/ChestMessages.h"
#include "model/friends/FriendMessages.h"
#include "model/matches/MatchMessages.h"
#include "model/player/AccountMessages.h"
#include "model/resources/ResourceMessages.h"
#include "model/rewards/RewardMessages.h"
#include "model/technologies/TechnologyMessages.h"

// Every request and answer, for the few sources that deal with all of them.

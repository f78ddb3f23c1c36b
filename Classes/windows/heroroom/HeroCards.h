#pragma once

#include "app/client/UserSystems.h"
#include "model/cards/SystemCards.h"

// What the hero room and its menu both say of a player's card.

constexpr int kHighestHeroLevel = 15;

bool isAtTopLevel(const zr::ModelUnit& card);
bool hasCardsToUpgrade(const zr::ModelUnit& card);
/// How far the collected cards go towards the next level; above 100 with more than enough.
float collectedPercent(const zr::ModelUnit& card);

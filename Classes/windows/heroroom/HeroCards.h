#pragma once

#include "model/cards/SystemCards.h"

// What the hero room and its menu both say of a player's card.

constexpr int kHighestHeroLevel = 15;

/// Throws std::out_of_range for a hero of whom the player has no card.
zr::ModelUnit& cardOf(const zr::DataUnit* hero);

bool isAtTopLevel(const zr::ModelUnit& card);
bool hasCardsToUpgrade(const zr::ModelUnit& card);
/// How far the collected cards go towards the next level; above 100 with more than enough.
float collectedPercent(const zr::ModelUnit& card);

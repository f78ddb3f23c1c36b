/*
 * Judges a card's readiness and progress by its level and its collected cards.
 */
#include "windows/heroroom/HeroCards.h"

#include "app/client/Model.h"
#include "model/units/DataUnit.h"

bool isAtTopLevel(const zr::ModelUnit& card) {
    return card.level >= kHighestHeroLevel || !card.has_next_level();
}

bool hasCardsToUpgrade(const zr::ModelUnit& card) {
    return !isAtTopLevel(card) && card.collected_cards >= card.get_cards_to_next_level();
}

float collectedPercent(const zr::ModelUnit& card) {
    const int needed = card.get_cards_to_next_level();
    // This also keeps the division below from a zero divisor; 3 cards of 4 give 75.
    if (isAtTopLevel(card) || needed <= 0)
        return 100;
    return static_cast<float>(card.collected_cards) * 100 / static_cast<float>(needed);
}

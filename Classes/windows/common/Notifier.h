#pragma once

#include "core/runtime/Singlton.h"

#include <string>

/// Says which of the menu's buttons have something to offer the player.
class Notifier final : public Singlton<Notifier> {
public:
    bool hasFriendlyBattleRequest() const;
    bool hasStoreNotification() const;
    bool hasAchievementsNotification() const;
    bool hasHeroNotification() const;
    bool hasTechnologyNotification() const;
    bool hasAbilityNotification() const;

    /// Whether the player owns a hero and has not looked at it yet; `name` receives the first such.
    bool hasNewHero(std::string* name = nullptr) const;
    void markHeroViewed(const std::string& name);
};

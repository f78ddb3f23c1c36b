/*
 * Answers yes-or-no questions about the menu from the current model, the ads service and the
 * values stored on the device. Nothing is cached, so a caller has to ask again after a change. The
 * only thing written is the mark of a viewed hero, which markHeroViewed stores under a key for
 * each hero and hasNewHero reads.
 */
#include "windows/common/Notifier.h"

#include "app/client/AbilityAdvice.h"
#include "app/client/Model.h"
#include "core/device/UserData.h"
#include "model/units/DataUnit.h"
#include "services/ServiceLocator.h"
#include "services/ads/IAdsService.h"
#include "windows/heroroom/HeroCards.h"

#include <algorithm>

namespace {

constexpr const char* kViewedKeyPrefix = "hero_viewed_";

// Takes a map whose values are pointers and gives the test the object behind each. An empty map
// gives false.
template <class Models, class Test>
bool anyModel(const Models& models, Test test) {
    return std::ranges::any_of(models, [&](const auto& entry) { return test(*entry.second); });
}

} // namespace

bool Notifier::hasFriendlyBattleRequest() const {
    return MODEL().getFriendlyBattleRequestId() > 0;
}

bool Notifier::hasStoreNotification() const {
    const auto isDue = [](zr::UserTimers timer) {
        return USER()->get_left_time_to_rewarded_video(timer, CURRENT_TIME()) <= 0;
    };
    // One timer that has run out is enough. The ads service is asked only then, and must have a
    // video ready.
    return (isDue(zr::UserTimers::reward_video_gems) || isDue(zr::UserTimers::reward_video_chest)) &&
           ServiceLocator::shared().getAdsService()->isRewardedVideoAvailable();
}

bool Notifier::hasAchievementsNotification() const {
    const zr::SystemAchievements& system = *USER()->system_achievements;
    return anyModel(system.models,
                    [&](const zr::ModelAchievement& model) { return system.can_claim_reward(USER(), model.data); });
}

bool Notifier::hasHeroNotification() const {
    return anyModel(USER()->system_cards->units, [](const zr::ModelUnit& card) {
        // Unspent skill points count at any level. Collected cards count only below the highest
        // level: 12 cards where 10 are needed give a notification, but at the top a surplus gives
        // none.
        return card.get_free_skill_points() > 0 ||
               (card.level < kHighestHeroLevel && card.collected_cards >= card.get_cards_to_next_level());
    });
}

bool Notifier::hasTechnologyNotification() const {
    const zr::SystemTechnologies& system = *USER()->system_technologies;
    // A research in progress rules out every other, however affordable.
    return !system.has_any_researching_techonology() &&
           anyModel(system.technologies, [&](const zr::ModelTechnology& model) {
               return system.can_research_by_conditions(USER(), model.data) &&
                      USER()->system_resources->has_resources(system.get_cost_next_level(model.data));
           });
}

bool Notifier::hasAbilityNotification() const {
    return couldFillAbilitySlot(*USER()->system_abilities);
}

bool Notifier::hasNewHero(std::string* name) const {
    for (const auto& [hero, card] : USER()->system_cards->units) {
        // Level 0 stands for a hero that the player does not own yet.
        if (card->level == 0 || UserData::shared().get<bool>(kViewedKeyPrefix + hero))
            continue;
        // Left untouched when there is no new hero, so a caller must look at the result first.
        if (name)
            *name = hero;
        return true;
    }
    return false;
}

void Notifier::markHeroViewed(const std::string& name) {
    UserData::shared().write(kViewedKeyPrefix + name, true);
}

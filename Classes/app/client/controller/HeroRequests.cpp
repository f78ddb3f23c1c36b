/*
 * Sends changes to the player's heroes: a level upgrade for gold, trained skills, a skill reset
 * for gems and the choice of a hero. The paid methods build the request, then test for a pending
 * one, for the money and for the rules, in that order, and report the spending once it is sent.
 * Nothing is reported when a test fails.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/UserSystems.h"
#include "app/client/controller/Spending.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "model/DataStorage.h"
#include "model/cards/CardMessages.h"
#include "model/player/AccountMessages.h"
#include "services/analytics/GameAnalyticsWrapper.h"

// A shortage is tested before `can_execute()`, which would refuse it without a word.

void BaseController::requestUnitUpgradeLevel(const zr::DataUnit* unit) {
    // Read before the send, because the upgrade changes what the next level costs.
    const int cost = USER()->system_cards->get_cost_to_upgrade(unit);
    const auto request = make_request_about<zr::RequestUnitUpgradeLevel>(unit);
    if (_requests->hasRequest<zr::RequestUnitUpgradeLevel>() ||
        !canAfford(zr::Resource::gold, cost, "heroroom", kShopGold) || !request->can_execute())
        return;
    _requests->send(request, Spinner::yes);
    reportSpending(zr::Resource::gold, cost, "unit_upgrade_level", GameAnalyticsWrapper::ItemType::unit_upgrade,
                   toStr(cardOf(unit).level));
}

void BaseController::requestUnitSkillsTrain(const zr::DataUnit* unit) {
    const auto request = make_request_about<zr::RequestUnitSkillsTrain>(unit);
    // The message carries the levels of the card's skills in the card's order, not the
    // differences: levels 2, 0 and 1 go out as 2, 0, 1.
    for (const auto& skill : cardOf(unit).skills)
        request->skills.push_back(skill->level);
    if (request->can_execute())
        _requests->send(request, Spinner::no);
}

bool BaseController::requestUnitSkillsReset(const zr::DataUnit* unit) {
    const int cost = zr::game_params().hero_skills_reset_cost;
    const auto request = make_request_about<zr::RequestUnitSkillsReset>(unit);
    if (_requests->hasRequest<zr::RequestUnitSkillsReset>() ||
        !canAfford(zr::Resource::gems, cost, "heroroom", kShopGems) || !request->can_execute())
        return false;
    _requests->send(request, Spinner::yes);
    // Follows the send, so listeners do not hear of a reset that was refused here.
    _model->observerSkillsReset.notify(unit);
    reportSpending(zr::Resource::gems, cost, "hero_reset_skills", GameAnalyticsWrapper::ItemType::hero_reset,
                   toStr(cardOf(unit).level));
    // True only when the reset was sent; a shortage has opened the shop and returned false.
    return true;
}

void BaseController::requestHeroSelect(const zr::DataUnit* unit) {
    const auto request = make_request<zr::RequestHeroSelect>();
    request->hero = unit;
    // A pending request of whatever kind blocks the choice, not just an earlier one of this type.
    if (!_requests->hasRequest() && request->can_execute())
        _requests->send(request, Spinner::no);
}

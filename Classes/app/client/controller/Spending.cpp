/*
 * Checks the player's balance before a purchase and reports the spending after it. The two are
 * separate so that callers can send their request in between.
 */
#include "app/client/controller/Spending.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameAnalyticsWrapper.h"

void reportSpending(zr::Resource currency, int amount, const std::string& source, const char* itemType,
                    const std::string& itemId) {
    Analytics::currency_spent(currency.str(), amount, source, USER()->get_current_availabled_area());
    GameAnalyticsWrapper::balanceSink(currency.str(), amount, itemType, itemId);
}

// False means the shop has been opened at `tab`, and the caller must send nothing.
bool BaseController::canAfford(zr::Resource currency, int cost, const std::string& placement, int tab) {
    if (USER()->system_resources->has_resource(currency, cost))
        return true;
    openWindowShop(placement, tab);
    return false;
}

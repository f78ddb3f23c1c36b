/*
 * Sends purchases paid in gems and the rewards for watched advertisements. A purchase is tested
 * for a pending request, for gems and for a server before it goes out, and its spending is
 * reported afterwards. The reward methods test nothing and send at once.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/controller/Spending.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "model/DataStorage.h"
#include "model/Messages.h"
#include "services/analytics/GameAnalyticsWrapper.h"

// True means the purchase was sent, not that the goods have arrived; false means nothing was sent
// or reported.
bool BaseController::requestPurchaseNonInappProduct(const std::string& productName) {
    const auto* product = zr::DataStorage::shared().get<zr::DataShopProduct>(productName);
    if (_requests->hasRequest())
        return false;
    if (!USER()->system_resources->has_resource(zr::Resource::gems, product->cost_in_gems)) {
        showMessage("dialog_has_not_gems");
        return false;
    }
    // Only a server sells, and the shop would wait for the goods for ever.
    if (_requests->runsRulesLocally())
        return false;
    _requests->send(make_request_about<zr::RequestPurchaseNonInappProduct>(product), Spinner::yes);
    // A product named "pack" is reported with the source "shop_pack", while the item id stays
    // "pack".
    reportSpending(zr::Resource::gems, product->cost_in_gems, "shop_" + productName,
                   GameAnalyticsWrapper::ItemType::purchase, productName);
    return true;
}

void BaseController::requestAddGemsFromRewardedVideo() {
    _requests->send(make_request<zr::RequestAddGemsForRewardedVideo>(), Spinner::yes);
}

void BaseController::requestAddChestFromRewardedVideo() {
    _requests->send(make_request<zr::RequestAddChestForRewardedVideo>(), Spinner::yes);
}

void BaseController::requestDoubleRewardForAds(int gold) {
    const auto request = make_request<zr::RequestDoubleRewardForAdsAds>();
    request->gold = gold;
    _requests->send(request, Spinner::yes);
}

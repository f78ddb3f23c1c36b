/*
 * Brings up analytics, push messages, the social network and video ads. A job either completes
 * inside `execute` or leaves callbacks that complete it when its service answers. Subscriptions
 * come before the call that asks for the answer, so that an early one still finds a listener. The
 * services for push messages, friends and ads are shared through `ServiceLocator`; the last is set
 * up by a plain function that waits for nothing.
 */
#include "app/launch/startup/ServiceJobs.h"

#include "app/client/BaseController.h"
#include "core/device/AppHelper.h"
#include "core/runtime/BuildSettings.h"
#include "model/general/DataParams.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdsServiceUnity.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "services/notifications/RemoteNotificationService.h"
#include "services/social/SocialServiceFacebook.h"

#include <algorithm>

void JobInitializeFlurry::execute() {
    // The callback holds a counted reference, so the job lives at least as long as the callback
    // does.
    Analytics::init(_apiKey, [self = IntrusivePtr<Job>(this)] {
        Analytics::set_user(AppHelper::getUserId());
        self->complete();
    });
}

void JobInitializeFirebase::execute() {
    const auto service = std::make_shared<RemoteNotificationService>();
    ServiceLocator::shared().setRemoteNotificationService(service);
    _subscriptions.add(service->observerTokenReceived, this, [this](const std::string&) { complete(); });
    // Having no token is an ordinary outcome: start-up goes on without one.
    _subscriptions.add(service->observerTokenFailed, this, [this] { complete(); });
    service->init();
}

void JobInitializeGameAnalytics::execute() {
    GameAnalyticsWrapper::init(zr::DataParams::APP_VERSION, _gameKey, _secretKey);
    complete();
}

void JobInitializeFacebook::execute() {
    const auto service = std::make_shared<SocialServiceFacebook>();
    ServiceLocator::shared().setSocialService(service);
    service->init();
    if (!service->isLogged()) {
        complete();
        return;
    }
    _subscriptions.add(service->observerFriends, this, [this](const std::vector<SocialProfileInfo>& friends) {
        // Sized beforehand, because `transform` writes through `begin` and does not grow the
        // vector.
        std::vector<std::string> ids(friends.size());
        std::ranges::transform(friends, ids.begin(), &SocialProfileInfo::id);
        BaseController::shared().requestAddFriendsByFacebook(ids);
        complete();
    });
    // A failed load logs the player out and still completes, so it does not hold up start-up.
    _subscriptions.add(service->observerInfoFailed, this, [this] {
        ServiceLocator::shared().getSocialService()->logOut();
        complete();
    });
    service->requestFullInfo();
}

void startAdsService() {
    // Static, so the lambdas below can use it without a capture after this function has returned.
    static constexpr const char* kPlacement = "match";
    const auto service = std::make_shared<AdsServiceUnity>();
    service->init(toStr(AppHelper::getUserId()), BuildSettings::shared().adsAppId);
    service->observerSkippableVideoRequested.add(
        nullptr, [] { Analytics::ads_skippable_request(kPlacement, AppHelper::hasInternetConnection()); });
    service->observerSkippableVideoShown.add(nullptr, Analytics::ads_skippable_started);
    service->observerSkippableVideoEnded.add(nullptr, [] {
        Analytics::ads_skippable_finished();
        GameAnalyticsWrapper::adsViewed(kPlacement);
    });
    ServiceLocator::shared().setAdsService(service);
}

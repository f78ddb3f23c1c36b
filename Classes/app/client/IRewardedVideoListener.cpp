/*
 * Links a window to the ads service through four subscriptions and a static pointer to the
 * listener that asked last. showRewardedVideo() sets that pointer, and every handler returns at
 * once if it names another listener. Two flags then guard the effects: one lets the reward through
 * once per request, the other resumes the sound only if this listener paused it.
 */
#include "app/client/IRewardedVideoListener.h"

#include "app/client/BaseController.h"
#include "core/device/AppHelper.h"
#include "services/ServiceLocator.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameAnalyticsWrapper.h"
#include "toolkit/resources/AudioEngine.h"

IRewardedVideoListener::IRewardedVideoListener() {
    IAdsService& ads = *ServiceLocator::shared().getAdsService();
    _videoSubscriptions.add(ads.observerRewardedVideoRequested, this, &IRewardedVideoListener::onRequested);
    _videoSubscriptions.add(ads.observerRewardedVideoClosed, this, &IRewardedVideoListener::onClosed);
    _videoSubscriptions.add(ads.observerRewardedVideoFailedToLoad, this, &IRewardedVideoListener::onClosed);
    _videoSubscriptions.add(ads.observerRewardedVideoFinished, this, [this](int) { onWatched(); });
}

IRewardedVideoListener::~IRewardedVideoListener() {
    // A window that closes on its reward is gone before the video is.
    resumeSound();
    // Compared first, so that a window being destroyed does not take the video away from another
    // that has asked since.
    if (_asker == this)
        _asker = nullptr;
}

void IRewardedVideoListener::showRewardedVideo(const std::string& placement) {
    _placement = placement;
    Analytics::ads_request(placement, AppHelper::hasInternetConnection());
    IAdsService& ads = *ServiceLocator::shared().getAdsService();
    if (!ads.isRewardedVideoAvailable()) {
        BaseController::shared().showMessage("Video ads are not availabled now. Please try later.");
        return;
    }
    // Both are set before the service is called, so an event raised during the call already finds
    // its listener and a reward due.
    _asker = this;
    _rewardDue = true;
    ads.showRewardedVideo();
}

void IRewardedVideoListener::onRequested() {
    if (_asker != this)
        return;
    _silenced = true;
    AudioEngine::shared().pauseAllEffects();
    AudioEngine::shared().pauseBackgroundMusic();
    Analytics::ads_started();
    onVideoStart();
}

// Also runs when loading fails. The asker and the due reward stay as they are, so a report of
// watching that arrives after the closing still pays.
void IRewardedVideoListener::onClosed() {
    if (_asker != this)
        return;
    resumeSound();
    onVideoFinished();
}

void IRewardedVideoListener::onWatched() {
    // The exchange clears the flag before the reward runs, so a second report for the same video
    // stops here.
    if (_asker != this || !std::exchange(_rewardDue, false))
        return;
    // The reward may close the window.
    const IntrusivePtr<engine::RefCounted> window = dynamic_cast<engine::RefCounted*>(this);
    Analytics::ads_finished();
    GameAnalyticsWrapper::adsViewed(_placement);
    reward();
    onVideoFinished();
}

void IRewardedVideoListener::resumeSound() {
    // Does nothing unless onRequested() paused the sound, so it can be called from both the
    // closing and the destructor.
    if (!std::exchange(_silenced, false))
        return;
    AudioEngine::shared().resumeAllEffects();
    AudioEngine::shared().resumeBackgroundMusic();
}

/*
 * Passes ad requests to a Java class and turns its reports into observer notices. The natives are
 * registered once for the class, not per object, and look up the live service when a report
 * arrives. Requests return no outcome.
 */
#include "services/ads/AdsServiceUnity.h"

#include "services/JavaBind.h"

namespace {

constexpr const char* kJavaClass = "AdsWrapper";

// Pairs each native's name with the observer it fires. Reports with an argument do not fit the
// table and are registered apart.
constexpr std::pair<const char*, Observer<void()> IAdsService::*> kReports[] = {
    {"rewardedVideoShown", &IAdsService::observerRewardedVideoShown},
    {"rewardedVideoClosed", &IAdsService::observerRewardedVideoClosed},
    {"rewardedVideoFailedToLoad", &IAdsService::observerRewardedVideoFailedToLoad},
    {"skippableVideoShown", &IAdsService::observerSkippableVideoShown},
    {"skippableVideoFinished", &IAdsService::observerSkippableVideoEnded},
    {"skippableVideoClosed", &IAdsService::observerSkippableVideoEnded},
};

} // namespace

void AdsServiceUnity::registerNatives() {
    for (const auto& report : kReports) {
        JavaBind::registerNative(kJavaClass, report.first, [observer = report.second](const phone::Arguments&) {
            // The service may have been destroyed before the report arrives; then it is dropped.
            if (IAdsService* service = live())
                (service->*observer).notify();
        });
    }
    JavaBind::registerNative(kJavaClass, "rewardedVideoFinished", [](const phone::Arguments& arguments) {
        // The first argument must be an int, otherwise std::get throws.
        if (IAdsService* service = live())
            service->observerRewardedVideoFinished.notify(std::get<int>(arguments.at(0)));
    });
}

void AdsServiceUnity::init(const std::string& userId, const std::string& applicationId) {
    // Makes this object the target of reports before Java starts, even if another service was made
    // after it.
    makeLive();
    JavaBind(kJavaClass, "init", "%s%s").call({userId, applicationId});
}

bool AdsServiceUnity::isRewardedVideoAvailable() {
    return JavaBind(kJavaClass, "isRewardedVideoAvailabled").callForBool();
}

void AdsServiceUnity::showRewardedVideo() {
    // Listeners hear of the request before Java is asked, and so before any outcome of it.
    observerRewardedVideoRequested.notify();
    JavaBind(kJavaClass, "showRewardedVideo").call();
}

void AdsServiceUnity::showSkippableVideo() {
    observerSkippableVideoRequested.notify();
    JavaBind(kJavaClass, "showSkippableVideo").call();
}

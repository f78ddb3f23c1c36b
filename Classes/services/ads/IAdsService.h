#pragma once

#include "core/runtime/Observer.h"

#include <string>

/// Video ads. Outcomes arrive only through the observers, on the main thread.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void init(const std::string& userId, const std::string& applicationId) = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo() = 0;
    virtual void showSkippableVideo() = 0;

    Observer<void()> observerRewardedVideoRequested;
    Observer<void()> observerRewardedVideoShown;
    Observer<void()> observerRewardedVideoFailedToLoad;
    Observer<void()> observerRewardedVideoClosed;
    Observer<void(int)> observerRewardedVideoFinished;
    Observer<void()> observerSkippableVideoRequested;
    Observer<void()> observerSkippableVideoShown;
    /// Fires when the video has finished, and again when it is closed.
    Observer<void()> observerSkippableVideoEnded;
};

#pragma once

#include "core/runtime/Subscriptions.h"

#include <string>

/// Second base of a window that offers a video for a reward. It silences the game while the video runs. Only the
/// listener that asked for a video hears of it. The ads service must exist before one is built.
class IRewardedVideoListener {
public:
    IRewardedVideoListener();
    virtual ~IRewardedVideoListener();

    /// Shows a message instead when there is no video.
    void showRewardedVideo(const std::string& placement);

    /// At most once for a video, whether it is reported closed before or after it is reported watched.
    virtual void reward() = 0;
    virtual void onVideoStart() = 0;
    /// After the reward, and again when the video is closed.
    virtual void onVideoFinished() = 0;

private:
    void onRequested();
    void onClosed();
    void onWatched();
    void resumeSound();

    static inline IRewardedVideoListener* _asker = nullptr;
    std::string _placement;
    Subscriptions _videoSubscriptions;
    bool _rewardDue = false;
    bool _silenced = false;
};

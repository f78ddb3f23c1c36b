/*
 * Declares the ads service that combines the common interface with the lookup of the live object.
 */
#pragma once

#include "services/LiveService.h"
#include "services/ads/IAdsService.h"

/// Video ads through the Java class `AdsWrapper`.
class AdsServiceUnity final : public IAdsService, public LiveService<AdsServiceUnity> {
public:
    // Static, because the natives belong to the Java class and find the object later.
    static void registerNatives();

    void init(const std::string& userId, const std::string& applicationId) override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo() override;
    void showSkippableVideo() override;
};

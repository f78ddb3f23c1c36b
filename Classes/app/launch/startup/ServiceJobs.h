#pragma once

#include "app/client/jobs/Job.h"

#include <string>

// The start-up jobs that bring up the phone's services. One whose service never answers waits for ever.

/// Waits for the event-analytics session to open.
class JobInitializeFlurry final : public Job {
public:
    explicit JobInitializeFlurry(std::string apiKey) : _apiKey(std::move(apiKey)) {}
    void execute() override;

private:
    std::string _apiKey;
};

/// Waits for the push token, or for word that there is none.
class JobInitializeFirebase final : public Job {
public:
    void execute() override;
};

class JobInitializeGameAnalytics final : public Job {
public:
    JobInitializeGameAnalytics(std::string gameKey, std::string secretKey)
        : _gameKey(std::move(gameKey)), _secretKey(std::move(secretKey)) {}
    void execute() override;

private:
    std::string _gameKey;
    std::string _secretKey;
};

/// Imports the friends of a player who is logged in at the social network.
class JobInitializeFacebook final : public Job {
public:
    void execute() override;
};

/// Makes the video-ads service, and has its skippable videos reported.
void startAdsService();

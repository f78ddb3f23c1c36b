#pragma once

#include "core/runtime/Observer.h"

#include <string>
#include <vector>

struct SocialProfileInfo {
    std::string id;
    std::string name;

    bool operator==(const SocialProfileInfo&) const = default;
};

/// The player's account at a social network. Outcomes arrive only through the observers, on the main thread.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual void init() = 0;
    virtual void logIn() = 0;
    virtual void logOut() = 0;
    virtual bool isLogged() = 0;
    virtual std::string getAccessToken() = 0;
    virtual bool isFriend(const std::string& id) const = 0;
    virtual void requestInfo() = 0;
    virtual void requestFriends() = 0;
    /// Permissions, profile and friends at once; a failure also logs the player out.
    virtual void requestFullInfo() = 0;

    Observer<void()> observerLogInSuccess;
    Observer<void()> observerLogInCanceled;
    Observer<void()> observerLogInError;
    Observer<void()> observerInfoFailed;
    Observer<void(const SocialProfileInfo&)> observerProfile;
    Observer<void(const std::vector<SocialProfileInfo>&)> observerFriends;
};

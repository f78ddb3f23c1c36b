/*
 * Handles login through Java and reads profile and friends from graph replies. The request methods
 * clear old data and call `ask`, which adds the access token, sends the path and hands the reply
 * to the chosen reader. A reader returns false when the reply lacks what it needs, and that counts
 * as a failure just as a failed request does. A successful login starts a profile request by
 * itself.
 */
#include "services/social/SocialServiceFacebook.h"

#include "core/runtime/JsonHelper.h"
#include "services/JavaBind.h"

namespace {

constexpr const char* kJavaClass = "FacebookImpl";

SocialProfileInfo readProfile(const Json::Value& entry) {
    return {entry["id"].asString(), entry["name"].asString()};
}

// A permission missing from the reply counts as refused, because `operator[]` on the map inserts
// false for an unknown key. If one is listed twice, the later entry wins.
bool hasPermissions(const Json::Value& reply) {
    std::map<std::string, bool> granted;
    for (const Json::Value& entry : reply["permissions"]["data"])
        granted[entry["permission"].asString()] = entry["status"].asString() == "granted";
    return granted["public_profile"] && granted["user_friends"];
}

} // namespace

void SocialServiceFacebook::registerNatives() {
    JavaBind::registerNative(kJavaClass, "onLogInSuccess", [](const phone::Arguments&) {
        if (auto* service = live()) {
            // Observers hear of the login before the profile is requested.
            service->observerLogInSuccess.notify();
            service->requestInfo();
        }
    });
    JavaBind::registerNative(kJavaClass, "onLogInCanceled", [](const phone::Arguments&) {
        if (auto* service = live())
            service->observerLogInCanceled.notify();
    });
    JavaBind::registerNative(kJavaClass, "onLogInError", [](const phone::Arguments&) {
        if (auto* service = live())
            service->observerLogInError.notify();
    });
}

void SocialServiceFacebook::init() {
    JavaBind(kJavaClass, "initialize").call();
}

void SocialServiceFacebook::logIn() {
    JavaBind(kJavaClass, "logInWithReadPermissions").call();
}

void SocialServiceFacebook::logOut() {
    JavaBind(kJavaClass, "logOut").call();
}

std::string SocialServiceFacebook::getAccessToken() {
    return JavaBind(kJavaClass, "getAccessToken").callForText();
}

void SocialServiceFacebook::requestInfo() {
    _profile = {};
    ask("/me?fields=id,name&access_token=", &SocialServiceFacebook::readInfo, OnFailure::stayLoggedIn);
}

void SocialServiceFacebook::requestFriends() {
    // Emptied before the request, so `isFriend` returns false for everyone until a reply has been
    // read, and still does if the request fails.
    _friends.clear();
    // The path must end in `access_token=`, because `ask` appends the token directly. The query
    // asks for at most ten friends, which also bounds what `isFriend` can know.
    ask("/me?fields=friends.limit(10){id,name}&access_token=", &SocialServiceFacebook::readFriends,
        OnFailure::stayLoggedIn);
}

void SocialServiceFacebook::requestFullInfo() {
    _friends.clear();
    ask("/me?fields=id,name,friends.limit(10){id,name},permissions{status,permission}&access_token=",
        &SocialServiceFacebook::readFullInfo, OnFailure::logOut);
}

void SocialServiceFacebook::ask(const std::string& path, Reader read, OnFailure onFailure) {
    _transport(path + getAccessToken(),
               [=, this, lifetime = std::weak_ptr(_lifetime)](bool succeeded, const Json::Value& reply) {
                   // The lifetime test must come first: the rest of the line and everything below
                   // it use `this`, which is gone once the lifetime has expired.
                   if (lifetime.expired() || (succeeded && (this->*read)(reply)))
                       return;
                   // Skips the Java call when there is no token left to give up.
                   if (onFailure == OnFailure::logOut && isLogged())
                       logOut();
                   observerInfoFailed.notify();
               });
}

bool SocialServiceFacebook::readInfo(const Json::Value& reply) {
    if (reply["id"].isNull() || reply["name"].isNull())
        return false;
    _profile = readProfile(reply);
    observerProfile.notify(_profile);
    return true;
}

bool SocialServiceFacebook::readFriends(const Json::Value& reply) {
    const Json::Value& entries = reply["friends"]["data"];
    // An empty list is not null: a player without friends is a success, and the observers receive
    // an empty vector.
    if (entries.isNull())
        return false;
    std::vector<SocialProfileInfo> friends;
    for (const Json::Value& entry : entries) {
        friends.push_back(readProfile(entry));
        _friends.insert(friends.back().id);
    }
    observerFriends.notify(friends);
    return true;
}

bool SocialServiceFacebook::readFullInfo(const Json::Value& reply) {
    // The order matters, since evaluation stops at the first false. Without the permissions no
    // data is published, but if just the friends are missing, `observerProfile` has already fired
    // before `observerInfoFailed` does.
    return hasPermissions(reply) && readInfo(reply) && readFriends(reply);
}

/*
 * Joins two sources: Java holds the login and its token, and a replaceable transport fetches the
 * player's data. Results are kept in the object and announced through the inherited observers.
 */
#pragma once

#include "services/LiveService.h"
#include "services/social/Graph.h"
#include "services/social/ISocialService.h"

#include <memory>
#include <set>

/// The login through the Java class `FacebookImpl`, and the profile and friends through the graph interface.
class SocialServiceFacebook final : public ISocialService, public LiveService<SocialServiceFacebook> {
public:
    using Transport = std::function<void(const std::string& path, graph::Callback)>;

    static void registerNatives();

    // Another transport can be passed to answer requests without the network. It receives the path
    // with the access token already appended.
    explicit SocialServiceFacebook(Transport transport = graph::send) : _transport(std::move(transport)) {}

    void init() override;
    void logIn() override;
    void logOut() override;
    // Fetches the token from Java on each call; no login state is cached here.
    bool isLogged() override { return !getAccessToken().empty(); }
    std::string getAccessToken() override;
    bool isFriend(const std::string& id) const override { return _friends.contains(id); }
    void requestInfo() override;
    void requestFriends() override;
    void requestFullInfo() override;

private:
    using Reader = bool (SocialServiceFacebook::*)(const Json::Value&);
    // Decides whether a failed request also ends the login; `requestFullInfo` alone chooses
    // `logOut`.
    enum class OnFailure { stayLoggedIn, logOut };

    void ask(const std::string& path, Reader read, OnFailure onFailure);
    bool readInfo(const Json::Value& reply);
    bool readFriends(const Json::Value& reply);
    bool readFullInfo(const Json::Value& reply);

    Transport _transport;
    SocialProfileInfo _profile;
    // Holds ids without names, for the lookup in `isFriend`.
    std::set<std::string> _friends;
    /// A reply that outlives the service finds this expired.
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

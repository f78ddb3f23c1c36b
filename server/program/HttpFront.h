#pragma once

#include "server/game/GameServer.h"

#include <httplib.h>

#include <thread>

namespace server {

/// Takes the form posts to /index.php and hands their field "request" to the game server.
class HttpFront {
public:
    explicit HttpFront(GameServer& game);
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;
    /// Lets the requests under way finish.
    ~HttpFront();

    /// Serves on threads of its own. Gives the port, which for 0 is a free one; 0 when the address cannot be had.
    std::uint16_t start(const std::string& host, std::uint16_t port);

private:
    void handle(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read);

    GameServer& _game;
    httplib::Server _http;
    std::thread _thread;
};

} // namespace server

#pragma once

#include "abuse/fuzz/Mutator.h"
#include "server/game/GameServer.h"

namespace abuse {

/// A game server in memory with two players, and a good request of every kind to start from. The game data must be
/// loaded.
class SampleServer {
public:
    SampleServer();

    static Corpus requests();
    /// Sends it as the first player, a minute after the request before. A text that is no XML goes as it is.
    server::GameServer::Reply ask(const std::string& request);

private:
    int _now = 1'700'000'000;
    server::GameServer _server;
    std::string _key;
};

} // namespace abuse

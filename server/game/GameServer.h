#pragma once

#include "server/game/Lobby.h"
#include "server/game/storage/Database.h"

#include <functional>
#include <mutex>

namespace server {

/// Answers the game's requests over a database. Any thread may call it; requests run one at a time, each as one
/// transaction, so what was answered is stored and what failed changed nothing. The game data must be loaded.
class GameServer {
public:
    struct Settings {
        std::string databasePath;
        bool allowCheats = false;
        /// Seconds.
        std::function<int()> clock;
    };

    /// The client posts again after anything but `kAnswered`, and takes a `ResponseError` as fatal.
    enum Status { kAnswered = 200, kNoRequest = 400, kFailed = 500 };

    struct Reply {
        Status status;
        std::string body;
    };

    /// Throws `DatabaseError` when the file is unusable.
    explicit GameServer(Settings settings);

    Reply answer(std::string_view requestText);

private:
    IntrusivePtr<zr::CommandBase> run(zr::Request& request);

    Settings _settings;
    std::mutex _oneAtATime;
    Database _database;
    Lobby _lobby;
};

} // namespace server

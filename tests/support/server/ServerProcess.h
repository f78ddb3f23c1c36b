#pragma once

#include "model/protocol/CommandBase.h"
#include "support/base/TempFolder.h"

#include <sys/types.h>

#include <cstdint>
#include <vector>

namespace support {

/// The real ostravane-server, on a free port with a database of its own. It ends with this object, or with the test.
class ServerProcess {
public:
    struct Account {
        int id = 0;
        std::string key;
    };

    struct Reply {
        /// 0 without a connection.
        int status = 0;
        std::string body;
    };

    /// Returns once it listens, or has given up. Later options win over the port and the database.
    explicit ServerProcess(std::vector<std::string> options = {"--rooms", "--allow-cheats"});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Both for HTTP and for the rooms; 0 when it did not start.
    std::uint16_t port() const { return _port; }
    /// "http://127.0.0.1:PORT", as the game's "-server" argument takes it.
    std::string address() const;
    std::string databasePath() const { return _folder.path() + "players.db"; }
    /// What it has written to its standard error.
    std::string errors() const { return _folder.read("errors.txt"); }

    /// Gives the exit code, or -1 when the signal killed it.
    int stop(int signal);
    /// After a stop: again, on the same port and database.
    void restart();

    Reply post(const std::string& body, const char* contentType = "application/x-www-form-urlencoded") const;
    /// Sends the XML of a request, such as "<RequestCheatAddRating count='50'/>", as that player. Throws without an
    /// answer. The game data must be loaded.
    IntrusivePtr<zr::CommandBase> ask(const Account& sender, const std::string& request) const;
    Account registerPlayer() const;

private:
    void launch();

    TempFolder _folder;
    std::vector<std::string> _options;
    pid_t _process = 0;
    std::uint16_t _port = 0;
};

} // namespace support

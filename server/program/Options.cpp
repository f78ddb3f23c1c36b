/*
 * Reads the command line from left to right into an `Options`, starting from the defaults in the
 * struct. The program's own name must already be removed. When an option is repeated, the last
 * value wins, and any mistake ends the parse with an exception.
 */
#include "server/program/Options.h"

#include <stdexcept>

namespace server {

const char* const Options::kUsage = R"(Usage: ostravane-server --db FILE [--listen HOST:PORT] [--rooms] [--allow-cheats]

  --db FILE           where the players are kept; made when it is missing
  --listen HOST:PORT  where to answer; 127.0.0.1:7460 by default, and port 0 picks a free one
  --rooms             also relay online battles, on the same port number over UDP
  --allow-cheats      let every player use the developer's cheats
  --help              show this text
)";

Options Options::parse(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
        // Moves the same iterator as the loop. For "--db players.db --rooms", the name is --db,
        // this takes players.db, and the next turn begins at --rooms.
        const auto value = [&] {
            if (next == arguments.end())
                throw std::invalid_argument(name + " needs a value");
            return *next++;
        };
        if (name == "--listen") {
            const auto address = realtime::Address::parse(value());
            if (!address)
                throw std::invalid_argument("--listen needs HOST:PORT");
            options.listen = *address;
        } else if (name == "--db") {
            options.database = value();
        } else if (name == "--rooms") {
            options.rooms = true;
        } else if (name == "--allow-cheats") {
            options.allowCheats = true;
        } else if (name == "--help") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option " + name);
        }
    }
    // Checked after the loop, so that --help excuses a missing --db wherever it stands.
    if (options.database.empty() && !options.help)
        throw std::invalid_argument("--db is required");
    return options;
}

} // namespace server

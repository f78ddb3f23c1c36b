#pragma once

#include "realtime/Endpoint.h"

#include <span>

namespace server {

/// The command line of ostravane-server.
struct Options {
    static const char* const kUsage;

    realtime::Address listen{"127.0.0.1", 7460};
    std::string database;
    bool rooms = false;
    bool allowCheats = false;
    bool help = false;

    /// Throws std::invalid_argument, whose text says what is wrong.
    static Options parse(std::span<char*> arguments);
};

} // namespace server

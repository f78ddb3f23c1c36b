#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line to the log: standard error, unless a sink is set. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

using LogSink = std::function<void(const std::string& line)>;

/// Sends the lines to `sink` (an empty one: standard error) and returns the sink that had them.
LogSink setLogSink(LogSink sink);

} // namespace engine

#include "app/client/transport/TrafficLog.h"

#include "core/runtime/Log.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

/// Where the value of the attribute that starts at `at` begins, and the quote that ends it; npos unless it is one.
std::size_t valueOfAttributeAt(const std::string& xml, std::size_t at, char& quote) {
    constexpr std::string_view kName = "auth_key";
    if (at > 0 && kBlanks.find(xml[at - 1]) == std::string_view::npos)
        return std::string::npos;
    std::size_t next = xml.find_first_not_of(kBlanks, at + kName.size());
    if (next == std::string::npos || xml[next] != '=')
        return std::string::npos;
    next = xml.find_first_not_of(kBlanks, next + 1);
    if (next == std::string::npos || (xml[next] != '"' && xml[next] != '\''))
        return std::string::npos;
    quote = xml[next];
    return next + 1;
}

} // namespace

void logTraffic(const char* heading, const std::string& xml) {
    if (!Log::accepts(Log::Level::info))
        return;
    // A server may quote in either way and put blanks around the sign.
    std::string masked = xml;
    for (std::size_t at = masked.find("auth_key"); at != std::string::npos; at = masked.find("auth_key", at + 1)) {
        char quote = 0;
        const std::size_t value = valueOfAttributeAt(masked, at, quote);
        if (value == std::string::npos)
            continue;
        masked.replace(value, masked.find(quote, value) - value, "***");
        at = value;
    }
    Log::info("%s%s", heading, masked.c_str());
}

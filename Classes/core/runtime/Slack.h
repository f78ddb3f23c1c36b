#pragma once

#include <functional>
#include <string>

/// Posts logs and players' reviews to the chat service. The token comes from the environment variable
/// OSTRAVANE_CHAT_TOKEN; without it, or without the service's address, nothing is sent.
class Slack {
public:
    /// Makes one HTTP GET and ignores the answer. The address holds the token: it must never be logged.
    using Transport = std::function<void(const std::string& address, int readTimeoutSeconds)>;

    static void setTransport(Transport transport, std::string platformName);
    static void sendMessage(const std::string& channel, const std::string& text);
};

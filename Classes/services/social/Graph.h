#pragma once

#include <functional>
#include <string>

namespace Json {
class Value;
}

/// Questions to the social network's graph interface.
namespace graph {

using Callback = std::function<void(bool succeeded, const Json::Value& reply)>;

/// What the graph host says to one request.
struct Reply {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
};

/// Gives the reply to each address that `send` would ask.
using Host = std::function<Reply(const std::string& url)>;

/// One HTTPS GET of the build's graph host; without a host it fails and nothing is sent. The path holds the player's
/// access token: it must never be logged.
void send(const std::string& path, Callback callback);

/// Hands a reply to `callback`. One that is no JSON, or that makes the callback raise a JSON error, is a failure.
void deliver(int status, const std::string& body, const Callback& callback);

/// Lets `host` answer in place of the network, on a later turn of the main thread, until it is set back to empty.
void standIn(Host host);

} // namespace graph

#pragma once

#include "core/runtime/Observer.h"
#include "core/runtime/Singlton.h"

#include <string>

/// Posts one request at a time to the game server, and posts it again at once when that fails.
class HttpConnection final : public Singlton<HttpConnection> {
public:
    using ResponseCallback = std::function<void(const std::string& answer)>;

    static constexpr int kAttempts = 10;

    /// The build's, unless "-server" names another.
    static std::string getBaseAddress();

    /// Takes the place of the request before it, whose answer is then ignored.
    void request(const std::string& text, ResponseCallback callback) { request({}, text, std::move(callback), 0); }
    /// With a `path`, that is appended to the address and the text is not sent.
    void request(const std::string& path, const std::string& text, ResponseCallback callback, int attempt);
    void resetResponseCallback() { _callback = nullptr; }

    /// A request has used up its attempts.
    Observer<void()> observerLostConnection;

private:
    static std::string getUrl();

    ResponseCallback _callback;
    /// Counts the posts, so that a completion can tell whether it is still the one awaited.
    unsigned _latestPost = 0;
};

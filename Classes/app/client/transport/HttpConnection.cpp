/*
 * Sends a request through the engine's HTTP client and hands the body of a 200 answer to the
 * stored callback. Any other status makes the completion call `request` again with the next
 * attempt number, until `observerLostConnection` is notified instead.
 */
#include "app/client/transport/HttpConnection.h"

#include "app/client/transport/TrafficLog.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Log.h"
#include "core/runtime/Url.h"
#include "engine/app/Director.h"
#include "engine/http/HttpClient.h"

constexpr int kReadTimeoutSeconds = 60;
constexpr int kStatusOk = 200;

std::string HttpConnection::getBaseAddress() {
    return AppArguments::inst.has("-server") ? AppArguments::inst.get("-server")
                                             : BuildSettings::shared().serverAddress;
}

// Read for each request, since tests point "-server" elsewhere while the instance lasts.
std::string HttpConnection::getUrl() {
    const std::string base = getBaseAddress();
    return base + (base.ends_with('/') ? "" : "/") + "index.php";
}

void HttpConnection::request(const std::string& path, const std::string& text, ResponseCallback callback, int attempt) {
    // Attempts count from 0, so 0 to 9 are posted and the tenth failure ends here.
    if (attempt >= kAttempts) {
        Log::info("no connection");
        observerLostConnection.notify();
        return;
    }
    _callback = std::move(callback);
    std::string body;
    if (path.empty()) {
        body = "request=" + urlencodeValue(text);
        Log::info("\nRequest:");
        logTraffic("POST: request=", text);
    }
    if (attempt > 0)
        Log::info("trier %d", attempt + 1);

    // Each post captures its own number. If another post has raised `_latestPost` since, or the
    // callback was reset, the completion does nothing, not even a retry.
    const auto onCompleted = [=, this, post = ++_latestPost](const engine::HttpResponse& response) {
        if (post != _latestPost || !_callback)
            return;
        if (response.status == kStatusOk) {
            logTraffic("\nResponse:\n", response.body);
            // The member is emptied before the call, so a request that the callback makes can
            // store its own callback without losing it.
            std::exchange(_callback, nullptr)(response.body);
        } else {
            Log::info("Response code: %d", response.status);
            request(path, text, _callback, attempt + 1);
        }
    };
    engine::Director::shared().http().send({getUrl() + path, std::move(body), kReadTimeoutSeconds}, onCompleted);
}

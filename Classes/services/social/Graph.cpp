#include "services/social/Graph.h"

#include "base/Log.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/JsonHelper.h"
#include "core/runtime/Url.h"
#include "engine/app/Director.h"
#include "engine/http/HttpClient.h"

namespace graph {

namespace {

constexpr const char* kVersion = "3.1";
constexpr int kReadTimeoutSeconds = 2;
constexpr int kStatusOk = 200;

Host& standInHost() {
    static Host host;
    return host;
}

} // namespace

void send(const std::string& path, Callback callback) {
    const std::string& host = BuildSettings::shared().graphHost;
    const std::string url = "https://" + urlencode(host + "/v" + kVersion + path);
    auto& director = engine::Director::shared();
    if (const Host& standIn = standInHost()) {
        director.scheduler().post(
            [reply = standIn(url), callback = std::move(callback)] { deliver(reply.status, reply.body, callback); });
        return;
    }
    if (host.empty()) {
        // Posted, not called directly, so the callback does not run before `send` returns.
        director.scheduler().post([callback = std::move(callback)] { callback(false, {}); });
        return;
    }
    director.http().send({url, std::nullopt, kReadTimeoutSeconds},
                         [callback = std::move(callback)](const engine::HttpResponse& response) {
                             deliver(response.status, response.body, callback);
                         });
}

void deliver(int status, const std::string& body, const Callback& callback) {
    if (status == kStatusOk) {
        try {
            // Runs inside the `try`: a callback that raises a JSON error is called a second time,
            // with false, and must tolerate that.
            callback(true, JsonHelper::strToJson(body));
            return;
        } catch (const Json::Exception& error) {
            engine::log("Json Exception: %s", error.what());
        }
    }
    callback(false, {});
}

void standIn(Host host) {
    standInHost() = std::move(host);
}

} // namespace graph

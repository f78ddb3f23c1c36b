#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a body it is a POST of a form, without one a GET.
    std::optional<std::string> body;
    /// How long the server may stay silent.
    int readTimeoutSeconds = 60;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
};

/// HTTP and HTTPS, with certificates verified. Nothing blocks, and a completion runs only inside `poll`.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request, Completion completion = {});
    void poll();
    bool isIdle() const;
    /// Blocks until every request has its outcome; the completions still wait for `poll`.
    void waitForAll();
    /// The completions are not called.
    void cancelAll();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine

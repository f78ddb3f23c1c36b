#include "server/program/HttpFront.h"

#include "core/runtime/Url.h"

#include <algorithm>

namespace server {

namespace {

constexpr std::size_t kLargestBody = 4 << 20;
constexpr int kTooLarge = 413;

std::string formField(std::string_view form, std::string_view nameAndSign) {
    while (!form.empty()) {
        const std::string_view field = form.substr(0, form.find('&'));
        form.remove_prefix(std::min(field.size() + 1, form.size()));
        if (field.starts_with(nameAndSign)) {
            std::string value(field.substr(nameAndSign.size()));
            std::ranges::replace(value, '+', ' ');
            return urldecode(value);
        }
    }
    return {};
}

/// The library's default would share a taken port with its owner instead of failing.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

HttpFront::HttpFront(GameServer& game) : _game(game) {
    _http.set_socket_options(reuseAddressOnly);
    _http.set_tcp_nodelay(true);
    // An idle connection would hold one of the few threads, and delay a stop.
    _http.set_keep_alive_max_count(1);
    _http.set_payload_max_length(kLargestBody);
    // Only a handler with a content reader is given forms above 8 KB.
    _http.Post("/index\\.php", [this](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) { handle(request, response, read); });
}

HttpFront::~HttpFront() {
    if (!_thread.joinable())
        return;
    _http.stop();
    _thread.join();
}

std::uint16_t HttpFront::start(const std::string& host, std::uint16_t port) {
    const int bound = port == 0 ? _http.bind_to_any_port(host) : (_http.bind_to_port(host, port) ? port : 0);
    if (bound <= 0)
        return 0;
    _thread = std::thread([this] { _http.listen_after_bind(); });
    // A stop before this point would be lost.
    while (!_http.is_running())
        std::this_thread::yield();
    return static_cast<std::uint16_t>(bound);
}

void HttpFront::handle(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& read) {
    std::string body;
    // The library's limit does not cover a body that comes in chunks or compressed.
    const auto collect = [&body](const char* data, std::size_t size) {
        return body.append(data, size).size() <= kLargestBody;
    };
    if (request.is_multipart_form_data() || !read(collect)) {
        const bool tooLarge = response.status == kTooLarge || body.size() > kLargestBody;
        response.status = tooLarge ? kTooLarge : int{GameServer::kNoRequest};
        return;
    }
    const GameServer::Reply reply = _game.answer(formField(body, "request="));
    response.status = reply.status;
    response.set_content(reply.body, reply.status == GameServer::kAnswered ? "text/xml" : "text/plain");
}

} // namespace server

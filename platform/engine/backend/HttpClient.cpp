/*
 * Runs several HTTP requests at once through libcurl's multi interface, without waiting in `send`
 * or `poll`. A sent request becomes a Transfer in a list; `advance` moves the network work on and
 * marks the transfers that have ended, and `poll` then takes those out and hands over their
 * responses. Completions run only inside `poll`, so after `waitForAll` the caller must still poll
 * once to receive the outcomes.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace engine {

namespace {

constexpr std::size_t kLargestBody = 32 << 20;
constexpr long kConnectTimeoutSeconds = 5;

/// One request, from `send` until its completion has run.
struct Transfer {
    Transfer(CURLM* multi, HttpRequest request, HttpClient::Completion completion);
    // libcurl keeps pointers into `response` and `request`, so a Transfer must stay at the address
    // where it was built; std::list leaves its elements in place.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    CURLM* multi;
    CURL* easy = curl_easy_init();
    // Without this header a large body would wait a second for the server's permission.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    HttpRequest request;
    HttpClient::Completion completion;
    HttpResponse response;
    bool done = false;
};

// libcurl passes a size of 1, so `count` is the chunk's length in bytes. Returning anything else
// aborts the transfer, which is how a body above 33,554,432 bytes ends in failure.
std::size_t collect(const char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    return text.append(bytes, count).size() <= kLargestBody ? count : 0;
}

Transfer::Transfer(CURLM* multi, HttpRequest sent, HttpClient::Completion completion)
    : multi(multi), request(std::move(sent)), completion(std::move(completion)) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Gives up once less than a byte a second has arrived for this long. It is no limit on the
    // whole download, which may go on as long as data trickles in.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeoutSeconds));
    // On a kept connection that turns out to be dead, the library would post again unasked.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (request.body) {
        // The explicit size lets a body contain zero bytes. libcurl does not copy the data, so it
        // is read from the member, which lives as long as the handle.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    done = curl_multi_add_handle(multi, easy) != CURLM_OK;
}

Transfer::~Transfer() {
    // The handle has to leave the multi handle before its cleanup, and the header list may go only
    // after the handle that uses it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

} // namespace

struct HttpClient::State {
    /// Made at the first request: starting the library costs milliseconds that most tests need not pay.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    // Declared after `multi` and so destroyed before it, because each Transfer's destructor still
    // needs the multi handle.
    std::list<Transfer> transfers;

    /// True while some request has no outcome yet.
    bool advance() {
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            Transfer& transfer = *std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
            long status = 0;
            // A reply such as 404 is still CURLE_OK and keeps its code; a transfer that failed
            // reports status 0.
            if (message->data.result == CURLE_OK)
                curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = static_cast<int>(status);
            transfer.done = true;
        }
        return running > 0;
    }
};

HttpClient::HttpClient() : _state(std::make_unique<State>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    if (!_state->multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _state->multi.reset(curl_multi_init());
    }
    _state->transfers.emplace_back(_state->multi.get(), std::move(request), std::move(completion));
    _state->advance();
}

void HttpClient::poll() {
    if (isIdle())
        return;
    _state->advance();
    std::list<Transfer> finished;
    // Ended transfers leave the list before any completion runs, so a completion may send or
    // cancel without disturbing the iteration. The iterator steps on first, since splicing carries
    // its node into the other list.
    for (auto transfer = _state->transfers.begin(); transfer != _state->transfers.end();) {
        if (const auto current = transfer++; current->done)
            finished.splice(finished.end(), _state->transfers, current);
    }
    for (const Transfer& transfer : finished) {
        if (transfer.completion)
            transfer.completion(transfer.response);
    }
}

bool HttpClient::isIdle() const {
    return _state->transfers.empty();
}

void HttpClient::waitForAll() {
    constexpr int kNapMilliseconds = 100;
    while (!isIdle() && _state->advance())
        curl_multi_poll(_state->multi.get(), nullptr, 0, kNapMilliseconds, nullptr);
}

// The dropped requests never have their completions called.
void HttpClient::cancelAll() {
    _state->transfers.clear();
}

} // namespace engine

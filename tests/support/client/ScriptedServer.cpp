/*
 * Runs an HTTP server on a thread of its own, bound to a free local port. The handler there and
 * the test's calls share queued answers, recorded requests and a status, each touched under one
 * mutex. Answers are used up in the order they were added.
 */
#include "support/client/ScriptedServer.h"

#include "core/runtime/AppArguments.h"

#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

namespace support {

struct ScriptedServer::State {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::deque<std::string> answers;
    std::vector<std::string> requests;
    int status = 200;
};

ScriptedServer::ScriptedServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    // A connection that is kept alive would hold up the stop.
    state.server.set_keep_alive_max_count(1);
    state.server.Post("/index.php", [&state](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(state.mutex);
        state.requests.push_back(request.get_param_value("request"));
        response.status = state.status;
        response.set_content(state.answers.empty() ? "<Response/>" : state.answers.front(), "text/xml");
        // Popped only after the body has been set from the front entry.
        if (!state.answers.empty())
            state.answers.pop_front();
    });
    // Binding comes before the thread starts, so the port the system chose is already known here.
    const std::string address = "http://127.0.0.1:" + std::to_string(state.server.bind_to_any_port("127.0.0.1"));
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Waits until the server is listening, so that the first request finds it ready.
    while (!state.server.is_running())
        std::this_thread::yield();

    const char* arguments[] = {"ostravane", "-server", address.c_str()};
    AppArguments::inst.parse(static_cast<int>(std::size(arguments)), arguments);
}

ScriptedServer::~ScriptedServer() {
    // Stopping makes `listen_after_bind` return; without it the join would wait forever.
    _state->server.stop();
    _state->thread.join();
}

void ScriptedServer::answerWith(const std::string& body) {
    const std::scoped_lock lock(_state->mutex);
    _state->answers.push_back(body);
}

void ScriptedServer::failWith(int status) {
    const std::scoped_lock lock(_state->mutex);
    _state->status = status;
}

std::vector<std::string> ScriptedServer::received() const {
    // The copy is made under the lock, so callers can walk it while new requests arrive.
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace support

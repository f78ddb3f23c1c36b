/*
 * Runs the server process: it parses the options, loads the game data, opens the HTTP front and,
 * if asked, the UDP relay, then sleeps until SIGTERM or SIGINT. Leaving `serveUntilStopped`
 * destroys its locals in reverse order, and that is the whole shutdown. The exit status is 2 for a
 * bad command line and EXIT_FAILURE for other errors.
 */
#include "base/Installation.h"
#include "core/runtime/Random.h"
#include "model/DataStorage.h"
#include "realtime/Relay.h"
#include "server/program/HttpFront.h"
#include "server/program/Options.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace server;

constexpr int kBadUsage = 2;

void loadGameData() {
    const std::string path = engine::assetRoots().front() + "quarvel/data/data.xml";
    std::ostringstream text;
    // A file that cannot be opened adds nothing to `text` and throws nothing, so the failure is
    // looked for afterwards, in `paramses`.
    text << std::ifstream(path).rdbuf();
    zr::DataStorage::shared().initialize(text.view());
    if (zr::DataStorage::shared().paramses.empty())
        throw std::runtime_error("the game data in " + path + " is missing or damaged");
}

/// Blocked before any thread starts, so that they reach only the one that waits for them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

std::runtime_error unavailable(const char* protocol, const realtime::Address& address) {
    return std::runtime_error("cannot listen on " + address.host + ':' + std::to_string(address.port) + " (" +
                              protocol +
                              "): the port is taken or the host is not this machine; choose another with --listen");
}

void serveUntilStopped(const Options& options) {
    const sigset_t stopSignals = blockStopSignals();
    loadGameData();
    Random::reseed();
    // Must stand before `front`, which keeps a reference to it: the front is then destroyed first
    // and joins its thread while the game still exists.
    GameServer game({options.database, options.allowCheats, [] { return static_cast<int>(std::time(nullptr)); }});

    HttpFront front(game);
    // Carries the port really taken. If port 0 was asked for and the front got 50123, the relay is
    // started on 50123 as well.
    const realtime::Address address{options.listen.host, front.start(options.listen.host, options.listen.port)};
    if (address.port == 0)
        throw unavailable("TCP", options.listen);
    const std::unique_ptr<realtime::Relay> relay = options.rooms ? realtime::Relay::start(address) : nullptr;
    if (options.rooms && !relay)
        throw unavailable("UDP", address);

    // Whoever starts the server waits for this line.
    std::cout << "Listening on " << address.host << ':' << address.port << std::endl;
    int received = 0;
    // A stop signal that came during startup is still pending, since it was blocked, and ends this
    // wait at once.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** arguments) {
    // Declared outside the try block because the handler for `DatabaseError` prints the database's
    // path.
    Options options;
    try {
        options = Options::parse({arguments + 1, arguments + count});
        if (options.help)
            std::cout << Options::kUsage;
        else
            serveUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "ostravane-server: " << mistake.what() << "\n\n" << Options::kUsage;
        return kBadUsage;
    } catch (const DatabaseError& failure) {
        std::cerr << "ostravane-server: cannot use the database " << options.database << ": " << failure.what() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "ostravane-server: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}

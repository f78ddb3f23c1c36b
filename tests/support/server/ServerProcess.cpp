/*
 * Runs the server as a child process and talks to it over HTTP. `launch` forks, sends the child's
 * standard error to a file and reads the port from the first line of its output, so it blocks
 * until the server has greeted or that output is closed. The port is kept, and a later launch asks
 * for the same one. `ask` signs a request, posts it and turns the reply into a command;
 * `registerPlayer` gets an account to sign with.
 */
#include "support/server/ServerProcess.h"

#include "base/Format.h"
#include "base/Installation.h"
#include "core/runtime/Numbers.h"
#include "core/runtime/Url.h"
#include "model/player/AccountMessages.h"
#include "support/model/Messages.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace support {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kMostAttempts = 5;
constexpr int kAnswered = 200;

std::string readLine(int file) {
    std::string line;
    for (char letter = 0; read(file, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

ServerProcess::ServerProcess(std::vector<std::string> options) : _options(std::move(options)) {
    // The port is still 0 here, which asks for a free one. The retries, at most four, run only
    // while it is 0, so each lets the system choose again.
    launch();
    // The number of a free TCP port may be taken for UDP.
    for (int attempt = 1; attempt < kMostAttempts && _port == 0 && errors().find("UDP") != std::string::npos;
         ++attempt) {
        stop(SIGKILL);
        launch();
    }
}

ServerProcess::~ServerProcess() {
    stop(SIGKILL);
}

std::string ServerProcess::address() const {
    return engine::format("http://%s:%d", kHost, _port);
}

void ServerProcess::launch() {
    std::vector<std::string> words = {engine::installFolder() + "bin/ostravane-server", "--listen",
                                      kHost + (':' + std::to_string(_port)), "--db", databasePath()};
    words.insert(words.end(), _options.begin(), _options.end());
    // These point into the strings of `words`, which must not change until `execv` has read them.
    // `execv` finds the end of the list by its null.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string errorFile = _folder.write("errors.txt", "");

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (_process = fork()) < 0)
        throw std::runtime_error("Cannot start a process");
    if (_process == 0) {
        // Has the kernel kill the server when the thread that forked it ends, even if no
        // destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        dup2(open(errorFile.c_str(), O_WRONLY), STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only when `execv` fails. `_exit` skips the exit handlers and stream buffers
        // copied from the test process.
        _exit(EXIT_FAILURE);
    }
    // If the parent kept this end open, `readLine` would wait for ever on a child that died
    // without a word.
    close(output[1]);
    const std::string greeting = readLine(output[0]);
    close(output[0]);
    // A greeting that ends in ":8123" gives 8123.
    _port = static_cast<std::uint16_t>(parseInt(greeting.substr(greeting.rfind(':') + 1)));
}

int ServerProcess::stop(int signal) {
    // Signalling process 0 would reach the test's own process group. The id is zeroed below as the
    // child is reaped, so a second stop, such as the destructor's, ends here.
    if (_process <= 0)
        return -1;
    kill(_process, signal);
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::restart() {
    stop(SIGKILL);
    launch();
}

ServerProcess::Reply ServerProcess::post(const std::string& body, const char* contentType) const {
    const httplib::Result result = httplib::Client(kHost, _port).Post("/index.php", body, contentType);
    return result ? Reply{result->status, result->body} : Reply{};
}

IntrusivePtr<zr::CommandBase> ServerProcess::ask(const Account& sender, const std::string& request) const {
    // Encoded because an & or + in the XML would otherwise be read as form syntax.
    const Reply reply =
        post("request=" + urlencodeValue(signedRequest(request, sender.id, sender.key)->getSerializedString()));
    // Without a connection the status is 0, so that throws here too.
    if (reply.status != kAnswered)
        throw std::runtime_error("Status " + std::to_string(reply.status) + " from the server: " + errors());
    return createCommand(reply.body);
}

ServerProcess::Account ServerProcess::registerPlayer() const {
    const auto answer = answerOf<zr::ResponseRegistration>(ask({}, "<RequestRegistration/>"));
    return {answer->user_id, answer->auth_key};
}

} // namespace support

/*
 * Doubles the running test into two processes joined by a socket pair. The first forks and runs
 * its own executable again, filtered to the current test; the copy finds its socket's number in
 * the environment and takes the guest's part. Texts then cross the line as whole packets, and
 * parting closes it and collects the guest's exit status.
 */
#include "online/Partner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {

namespace {

/// Set for the guest: the number of its end of the line.
constexpr const char* kLineVariable = "OSTRAVANE_PARTNER_LINE";
constexpr std::size_t kLongestText = 1 << 16;

} // namespace

Partner::Partner() {
    // The guest returns with _guest still 0, which is what makes isHost() false.
    if (const char* inherited = std::getenv(kLineVariable)) {
        _line = std::stoi(inherited);
        return;
    }

    int ends[2];
    // SOCK_SEQPACKET keeps the bounds of each text, so one tell() is one hear().
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("Cannot open a line to the guest");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    setenv(kLineVariable, std::to_string(ends[1]).c_str(), 1);
    if ((_guest = fork()) == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Undoes close-on-exec for the guest's end alone, or execl() would close the very
        // descriptor that the variable names.
        fcntl(ends[1], F_SETFD, 0);
        execl("/proc/self/exe", "guest", filter.c_str(), "--gtest_brief=1", "--gtest_output=", nullptr);
        _exit(EXIT_FAILURE);
    }
    unsetenv(kLineVariable);
    close(ends[1]);
    _line = ends[0];
    if (_guest < 0)
        throw std::runtime_error("Cannot start the guest");
}

Partner::~Partner() {
    part();
}

void Partner::tell(const std::string& text) const {
    // With its terminator, since an empty packet reads as the end of the line.
    send(_line, text.c_str(), text.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> Partner::hear() const {
    std::string text(kLongestText, '\0');
    const ssize_t size = recv(_line, text.data(), text.size(), MSG_DONTWAIT);
    if (size > 0)
        return text.substr(0, size - 1);
    // Nothing there yet is no failure: the call does not block, so the caller can go on playing
    // frames.
    if (size < 0 && (errno == EAGAIN || errno == EINTR))
        return std::nullopt;
    throw std::runtime_error("The other player's half of the test has ended");
}

bool Partner::part() {
    if (_line < 0)
        return true;
    // With _line at -1 a second call returns early, so the destructor does not wait for the guest
    // again.
    close(std::exchange(_line, -1));
    int status = 0;
    return !isHost() || (waitpid(_guest, &status, 0) == _guest && WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace support

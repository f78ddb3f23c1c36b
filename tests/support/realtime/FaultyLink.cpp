/*
 * Passes UDP packets between a player and a relay port on a thread of its own. The front socket
 * faces the player and the back socket the relay; what arrives at one is queued and leaves by the
 * other. Delay and loss are atomics that can be set while the thread runs. They apply as a packet
 * arrives, so those already queued still go out after `cut`.
 */
#include "support/realtime/FaultyLink.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <random>
#include <string>
#include <system_error>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

struct Packet {
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::string bytes;
};

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

int openSocket() {
    // Non-blocking, so that the receiving loop in `forward` ends once the socket is drained
    // instead of hanging there.
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in anyPort = loopback(0);
    if (bind(descriptor, generic(anyPort), sizeof anyPort) != 0)
        throw std::system_error(errno, std::generic_category(), "bind");
    return descriptor;
}

} // namespace

FaultyLink::FaultyLink(std::uint16_t relayPort) {
    const int front = openSocket();
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    // Binding to port 0 left the choice to the system; this asks which port it took.
    getsockname(front, generic(bound), &size);
    _port = ntohs(bound.sin_port);
    _thread = std::jthread([=, this](const std::stop_token& stop) { forward(stop, front, relayPort); });
}

void FaultyLink::forward(const std::stop_token& stop, int front, std::uint16_t relayPort) {
    const int back = openSocket();
    pollfd sockets[] = {{front, POLLIN, 0}, {back, POLLIN, 0}};
    sockaddr_in player{};
    std::deque<Packet> inFlight;
    std::minstd_rand chance;

    while (!stop.stop_requested()) {
        // Waits 2 ms at most, so that queued packets come due and a stop is noticed even without
        // traffic.
        poll(sockets, std::size(sockets), 2);
        for (const int from : {front, back}) {
            char bytes[4096];
            sockaddr_in sender{};
            socklen_t size = sizeof sender;
            for (ssize_t count; (count = recvfrom(from, bytes, sizeof bytes, 0, generic(sender), &size)) > 0;) {
                // Answers go to the latest sender at the front, which is why a link serves one
                // player.
                if (from == front)
                    player = sender;
                // The draw is 0 to 99: at 30 percent, 0 to 29 are lost; at 0 nothing is, at 100
                // everything. The generator keeps its default seed, so each link draws the same
                // sequence.
                if (static_cast<int>(chance() % 100) >= _lossPercent)
                    inFlight.push_back({Clock::now() + _delay.load(), from == front ? back : front,
                                        from == front ? loopback(relayPort) : player, std::string(bytes, count)});
            }
        }
        // Only the head of the queue is checked, so packets leave in order of arrival: after the
        // delay is shortened, new ones still wait behind older ones.
        for (; !inFlight.empty() && inFlight.front().due <= Clock::now(); inFlight.pop_front()) {
            Packet& packet = inFlight.front();
            sendto(packet.socket, packet.bytes.data(), packet.bytes.size(), 0, generic(packet.to), sizeof packet.to);
        }
    }
    close(front);
    close(back);
}

} // namespace support

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace support {

/// A bad network between one player and the relay: a UDP proxy on loopback that can delay, lose or cut packets.
/// The player, in this process or another, connects to `port()`.
class FaultyLink {
public:
    explicit FaultyLink(std::uint16_t relayPort);

    std::uint16_t port() const { return _port; }

    /// Both apply in each direction.
    void setDelay(std::chrono::milliseconds delay) { _delay = delay; }
    void setLossPercent(int percent) { _lossPercent = percent; }

    void cut() { setLossPercent(100); }
    void mend() { setLossPercent(0); }

private:
    void forward(const std::stop_token& stop, int front, std::uint16_t relayPort);

    std::uint16_t _port = 0;
    std::atomic<std::chrono::milliseconds> _delay{};
    std::atomic<int> _lossPercent = 0;
    std::jthread _thread;
};

} // namespace support

#pragma once

#include "realtime/RoomKeeper.h"

#include <thread>

namespace realtime {

/// The room service: seats players two to a room and passes their events on. It serves on a thread of its own from
/// `start` until it is destroyed.
class Relay final : private RoomKeeper::Outbox {
public:
    /// Null when the UDP address is taken or is not this machine's. Port 0 picks a free one.
    static std::unique_ptr<Relay> start(const Address& address, const Timeouts& timeouts = {});

    std::uint16_t port() const { return _port; }

private:
    explicit Relay(std::unique_ptr<Endpoint> endpoint);

    void serve(const std::stop_token& stop);
    void send(ConnectionId to, RelayFrame frame, bool reliable) override;
    void drop(ConnectionId connection) override;

    std::unique_ptr<Endpoint> _endpoint;
    std::uint16_t _port;
    RoomKeeper _rooms{*this};
    /// Last, so that it starts after the rest is ready and stops before the rest goes.
    std::jthread _thread;
};

} // namespace realtime

/*
 * Runs a thread that polls the endpoint and passes frames and losses to the room keeper. The
 * keeper answers by calling `send` and `drop` from inside those calls, so after construction its
 * state is used on that thread alone.
 */
#include "realtime/Relay.h"

namespace realtime {

std::unique_ptr<Relay> Relay::start(const Address& address, const Timeouts& timeouts) {
    auto endpoint = Endpoint::listen(address, timeouts);
    return endpoint ? std::unique_ptr<Relay>(new Relay(std::move(endpoint))) : nullptr;
}

Relay::Relay(std::unique_ptr<Endpoint> endpoint)
    : _endpoint(std::move(endpoint)), _port(_endpoint->port()),
      _thread([this](const std::stop_token& stop) { serve(stop); }) {}

void Relay::serve(const std::stop_token& stop) {
    constexpr std::chrono::milliseconds kTick(20);
    while (!stop.stop_requested()) {
        const auto event = _endpoint->poll(kTick);
        // Runs on every pass, event or not, so holds run out and lobby news goes out even when
        // nobody sends.
        _rooms.advanceTo(Clock::now());
        if (event && event->kind == Endpoint::Event::Kind::Frame)
            _rooms.onFrame(event->connection, event->frame);
        else if (event && event->kind == Endpoint::Event::Kind::Lost)
            _rooms.onLost(event->connection);
    }
}

void Relay::send(ConnectionId to, RelayFrame frame, bool reliable) {
    _endpoint->send(to, encode(std::move(frame)), reliable);
}

void Relay::drop(ConnectionId connection) {
    _endpoint->drop(connection);
}

} // namespace realtime

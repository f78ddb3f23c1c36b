#pragma once

#include "realtime/Room.h"

#include <memory>
#include <optional>
#include <string_view>

struct _ENetHost; // NOLINT(bugprone-reserved-identifier): the library's own name
struct _ENetPeer; // NOLINT(bugprone-reserved-identifier)

namespace realtime {

using ConnectionId = std::uint32_t;

struct Address {
    std::string host;
    std::uint16_t port = 0;

    /// From "HOST:PORT".
    static std::optional<Address> parse(std::string_view text);
};

/// One UDP socket and its connections: ordered frames, reliable or not, with keep-alives in both directions.
class Endpoint {
public:
    struct Event {
        enum class Kind { Connected, Frame, Lost };

        Kind kind;
        ConnectionId connection;
        std::string frame;
    };

    /// Null when the address is taken or is not this machine's. Port 0 picks a free one.
    static std::unique_ptr<Endpoint> listen(const Address& address, const Timeouts& timeouts);
    /// Null when the host is unknown. Otherwise the first event is `Connected` or `Lost`.
    static std::unique_ptr<Endpoint> connect(const Address& address, const Timeouts& timeouts);
    /// Returns at once; in the background, what was sent reliably is delivered and the other ends are told.
    static void closeGently(std::unique_ptr<Endpoint> endpoint);

    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;
    ~Endpoint();

    /// Sends what is queued and gives the next event, waiting for one no longer than `patience`.
    std::optional<Event> poll(std::chrono::milliseconds patience = {});

    /// An unreliable frame may be lost, but never arrives after a later one. Ignored without that connection.
    void send(ConnectionId connection, std::string_view frame, bool reliable);
    /// Ends a connection at once, with no `Lost` event at this end.
    void drop(ConnectionId connection);

    std::uint16_t port() const;

private:
    struct Connection {
        _ENetPeer* peer;
        /// When it counts as lost, unless something arrives first.
        Clock::time_point deadline;
    };

    static std::unique_ptr<Endpoint> open(const Address* local, std::size_t connections, const Timeouts& timeouts);
    Endpoint(_ENetHost* host, const Timeouts& timeouts) : _host(host), _timeouts(timeouts) {}

    ConnectionId idOf(_ENetPeer* peer);
    std::optional<Event> receive(std::chrono::milliseconds patience);
    std::optional<Event> dropOneOverdue();
    void keepAlive();

    _ENetHost* _host;
    Timeouts _timeouts;
    std::map<ConnectionId, Connection> _connections;
    ConnectionId _lastId = 0;
    Clock::time_point _nextKeepAlive;
};

} // namespace realtime

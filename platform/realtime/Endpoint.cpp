/*
 * Wraps one ENet host and gives its connections numbers of their own. `poll` drives everything: it
 * queues keep-alives, lets the library send and receive, and looks for a silent connection if no
 * event came. Nothing moves between polls, so an owner has to poll more often than the silence
 * limit. Whatever arrives renews the deadline of its connection. `closeGently` takes the endpoint
 * over and finishes it on another thread.
 */
#include "realtime/Endpoint.h"

#include "realtime/Frames.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <future>
#include <list>
#include <mutex>

using namespace std::chrono_literals;

namespace realtime {
namespace {

// Keep-alives have a channel of their own, so they never queue behind a frame that is being sent again.
enum Channel : enet_uint8 { kFrames, kKeepAlives, kChannelCount };

constexpr std::size_t kMostConnections = 512;
// With a silence limit of 5 s, one goes out every 500 ms, so several can be lost in a row before
// the other end gives up.
constexpr int kKeepAlivesPerSilence = 10;
constexpr enet_uint32 kFirstRetryMilliseconds = 100;
constexpr auto kLongestFarewell = 2s;

std::optional<ENetAddress> resolve(const Address& address) {
    // The library may look the name up over the network, so this can block.
    ENetAddress resolved{.host = 0, .port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0)
        return std::nullopt;
    return resolved;
}

void queue(ENetPeer* peer, Channel channel, std::string_view bytes, enet_uint32 flags) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // A packet belongs to the library only once it has been accepted; after a failed send it must
    // be destroyed here.
    if (packet && enet_peer_send(peer, channel, packet) != 0)
        enet_packet_destroy(packet);
}

void configure(ENetPeer* peer, const Timeouts& timeouts) {
    // Silence is judged here; the library's own verdict would come at any time between the two figures it is given.
    const auto limit = static_cast<enet_uint32>(3 * timeouts.silence / 1ms);
    // With a silence of 2 s the limit is 6000 ms, well after the deadline kept here. The zero
    // leaves the library's default for that setting.
    enet_peer_timeout(peer, 0, limit, limit);
    // On a jittery link the library would start throwing unreliable frames away by itself.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

} // namespace

std::optional<Address> Address::parse(std::string_view text) {
    // The last colon divides the text, so "::1:7000" gives the host "::1".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    Address address{std::string(text.substr(0, colon))};
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), address.port);
    // Refuses an empty port, one above 65535 such as "70000", and anything after the digits, as in
    // "70x".
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return address;
}

std::unique_ptr<Endpoint> Endpoint::open(const Address* local, std::size_t connections, const Timeouts& timeouts) {
    // Runs once in the process, at the first `open`; a failure then holds for later calls too.
    static const bool initialized = enet_initialize() == 0;
    const auto bound = local ? resolve(*local) : std::nullopt;
    // `bound` is also empty when no local address was asked for, which is no error.
    if (!initialized || (local && !bound))
        return nullptr;
    ENetHost* host = enet_host_create(bound ? &*bound : nullptr, connections, kChannelCount, 0, 0);
    if (!host)
        return nullptr;
    // The library refuses larger packets in both directions, and the second figure limits what may
    // pile up for one peer.
    host->maximumPacketSize = kLargestFrame;
    host->maximumWaitingData = 4 * kLargestFrame;
    return std::unique_ptr<Endpoint>(new Endpoint(host, timeouts));
}

std::unique_ptr<Endpoint> Endpoint::listen(const Address& address, const Timeouts& timeouts) {
    return open(&address, kMostConnections, timeouts);
}

std::unique_ptr<Endpoint> Endpoint::connect(const Address& address, const Timeouts& timeouts) {
    const auto remote = resolve(address);
    auto endpoint = remote ? open(nullptr, 1, timeouts) : nullptr;
    ENetPeer* peer = endpoint ? enet_host_connect(endpoint->_host, &*remote, kChannelCount, 0) : nullptr;
    if (!peer)
        return nullptr;
    // No round trip has been measured yet, and the wait before a retry is derived from this
    // figure. A low start sends a lost connection request again soon.
    peer->roundTripTime = kFirstRetryMilliseconds;
    // A new entry's deadline is the clock's epoch, so without this the first poll could report the
    // connection as lost.
    endpoint->_connections[endpoint->idOf(peer)].deadline = Clock::now() + timeouts.connect;
    return endpoint;
}

void Endpoint::closeGently(std::unique_ptr<Endpoint> endpoint) {
    // The futures are kept so that a process that ends waits for its farewells.
    static std::list<std::future<void>> farewells;
    static std::mutex mutex;
    if (!endpoint || endpoint->_host->connectedPeers == 0)
        return;

    const std::scoped_lock lock(mutex);
    // Destroying the future of an unfinished task would block until it ends, so just the finished
    // ones go.
    farewells.remove_if([](const auto& farewell) { return farewell.wait_for(0s) == std::future_status::ready; });
    farewells.push_back(std::async(std::launch::async, [leaving = std::move(endpoint)]() mutable {
        // Unlike `enet_peer_disconnect_now`, this lets the queued packets go out first.
        for (const auto& [id, connection] : leaving->_connections)
            enet_peer_disconnect_later(connection.peer, 0);
        // `receive` erases a connection once its disconnect is confirmed, which ends the loop
        // early. Frames that still arrive are discarded.
        for (const auto end = Clock::now() + kLongestFarewell; !leaving->_connections.empty() && Clock::now() < end;)
            leaving->receive(10ms);
        // Destroyed here, so that the socket closes now and ends that have not confirmed are still
        // told.
        leaving.reset();
    }));
}

Endpoint::~Endpoint() {
    for (const auto& [id, connection] : _connections)
        enet_peer_disconnect_now(connection.peer, 0);
    enet_host_destroy(_host);
}

std::optional<Endpoint::Event> Endpoint::poll(std::chrono::milliseconds patience) {
    // Queued before `receive`, which is what puts them on the wire.
    keepAlive();
    // What has arrived is read first: after a pause at this end it proves that the other is still there.
    if (auto event = receive(patience))
        return event;
    return dropOneOverdue();
}

void Endpoint::send(ConnectionId connection, std::string_view frame, bool reliable) {
    // Without the fragment flag the library would send an unreliable frame that is too large for
    // one datagram reliably.
    if (const auto found = _connections.find(connection); found != _connections.end())
        queue(found->second.peer, kFrames, frame,
              reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
}

void Endpoint::drop(ConnectionId connection) {
    if (const auto dropped = _connections.extract(connection))
        enet_peer_disconnect_now(dropped.mapped().peer, 0);
}

std::uint16_t Endpoint::port() const {
    return _host->address.port;
}

ConnectionId Endpoint::idOf(ENetPeer* peer) {
    const auto known = std::ranges::find(_connections, peer, [](const auto& entry) { return entry.second.peer; });
    if (known != _connections.end())
        return known->first;
    // An incoming connection gets its number here, at its first event. Numbers start at 1.
    _connections[++_lastId].peer = peer;
    return _lastId;
}

std::optional<Endpoint::Event> Endpoint::receive(std::chrono::milliseconds patience) {
    // Only the first wait uses `patience`; after a keep-alive the loop takes what is already there
    // and does not wait again.
    for (ENetEvent raw; enet_host_service(_host, &raw, patience.count()) > 0; patience = 0ms) {
        const ConnectionId id = idOf(raw.peer);
        _connections[id].deadline = Clock::now() + _timeouts.silence;
        if (raw.type == ENET_EVENT_TYPE_CONNECT) {
            configure(raw.peer, _timeouts);
            return Event{Event::Kind::Connected, id, {}};
        }
        if (raw.type == ENET_EVENT_TYPE_DISCONNECT) {
            _connections.erase(id);
            return Event{Event::Kind::Lost, id, {}};
        }
        std::string frame(reinterpret_cast<const char*>(raw.packet->data), raw.packet->dataLength);
        enet_packet_destroy(raw.packet);
        // A keep-alive has done its work by renewing the deadline, so the loop goes on.
        if (raw.channelID == kFrames)
            return Event{Event::Kind::Frame, id, std::move(frame)};
    }
    return std::nullopt;
}

std::optional<Endpoint::Event> Endpoint::dropOneOverdue() {
    const auto isOverdue = [now = Clock::now()](const auto& entry) { return entry.second.deadline < now; };
    const auto overdue = std::ranges::find_if(_connections, isOverdue);
    if (overdue == _connections.end())
        return std::nullopt;
    // Copied first, because `drop` removes the entry that `overdue` points to. Others that are
    // overdue wait for later polls.
    const ConnectionId id = overdue->first;
    drop(id);
    return Event{Event::Kind::Lost, id, {}};
}

void Endpoint::keepAlive() {
    if (Clock::now() < _nextKeepAlive)
        return;
    _nextKeepAlive = Clock::now() + _timeouts.silence / kKeepAlivesPerSilence;
    // A peer that is still connecting refuses the packet, and `queue` then destroys it.
    for (const auto& [id, connection] : _connections)
        queue(connection.peer, kKeepAlives, ".", ENET_PACKET_FLAG_UNSEQUENCED);
}

} // namespace realtime

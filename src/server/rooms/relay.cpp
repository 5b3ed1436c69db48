/*
 * Serves one ENet host from a thread of its own and lets other threads query the same state under
 * one mutex. Each pass hands the waiting events to the switchboard, drops idle peers, sends
 * changed room lists and flushes. The wait for more traffic happens outside the lock. The
 * switchboard remembers peers by address, so whatever removes a peer goes through `Forget`, which
 * tells the switchboard while the object is still alive.
 */
#include "server/rooms/relay.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "protocol/transport.h"
#include "server/rooms/switchboard.h"

namespace wl::server {
namespace {

constexpr std::size_t kMaxPeers = 1024;
constexpr enet_uint32 kWaitMilliseconds = 20;
constexpr int kEventsPerPass = 256;  // Lets other threads in during a flood.
constexpr int kReportsPerPeer = 20;  // Keeps one peer from filling the log.
constexpr const char* kPushSender = "wildlanes-server";

class SocketPeer final : public Peer {
public:
    SocketPeer(ENetPeer& peer, const RelayDef& def) : m_peer(peer), m_def(def) { wire::Tune(peer); }

    void Send(const wire::Message& message) override {
        wire::Queue(m_peer, wire::Encode(message), wire::IsReliable(message));
    }
    // The flush sends what is queued for all peers of the host before this message is queued. The
    // answer itself leaves with a later flush.
    void Answer(const wire::Message& message) override {
        enet_host_flush(m_peer.host);
        Send(message);
    }
    void Report(std::string_view fault) override {
        if (m_reportsLeft == 0) return;
        --m_reportsLeft;
        Log("a message of", fault);
    }

    // ENet raises no disconnect event after this call, so the caller has to remove the peer
    // itself.
    void Disconnect(std::string_view reason) {
        Log("the connection of", reason);
        enet_peer_disconnect_now(&m_peer, 0);
    }
    std::chrono::steady_clock::duration Age() const { return std::chrono::steady_clock::now() - m_arrival; }

private:
    void Log(std::string_view what, std::string_view why) const {
        if (m_def.log) m_def.log(fmt::format("Dropped {} peer {}: {}", what, m_peer.incomingPeerID, why));
    }

    ENetPeer& m_peer;
    const RelayDef& m_def;
    std::chrono::steady_clock::time_point m_arrival = std::chrono::steady_clock::now();
    int m_reportsLeft = kReportsPerPeer;
};

// An address that does not resolve and a port that cannot be opened end in the same exception.
wire::Host Bind(const RelayDef& def) {
    const auto address = wire::Resolve(def.address, def.port);
    wire::Host host = address ? wire::OpenHost(&*address, kMaxPeers) : nullptr;
    if (!host) throw std::runtime_error(fmt::format("cannot bind UDP {}:{}", def.address, def.port));
    return host;
}

}  // namespace

/// The socket and its thread. `mutex` guards the host, the peers and the switchboard.
class Relay::Service {
public:
    // Members are set up in the order of their declaration: `Bind` reads `def`, and the
    // switchboard and the peers keep references to it. The thread starts in the body, when all
    // that it touches exists.
    explicit Service(RelayDef relayDef) : def(std::move(relayDef)), host(Bind(def)), switchboard(def) {
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    const RelayDef def;
    const wire::Host host;
    Switchboard switchboard;
    std::mutex mutex;

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (Serve()) continue;
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
            // Waits without the mutex, so that other threads can get in. The time limit lets a
            // stop request be noticed and idle peers be checked even when nothing arrives.
            enet_socket_wait(host->socket, &condition, kWaitMilliseconds);
        }
    }

    /// True when more is waiting.
    bool Serve() {
        const std::lock_guard lock(mutex);
        int budget = kEventsPerPass;
        // A failure of the host ends the pass just as an empty queue does. After 3 events the
        // budget stands at 253 and `Run` waits; after 256 it is 0 and `Run` starts the next pass
        // at once.
        for (ENetEvent event; budget > 0 && enet_host_service(host.get(), &event, 0) > 0; --budget) {
            Handle(event);
        }
        // Comes after the events, so that what has just arrived counts as a sign of life, and
        // before the refresh, so that rooms changed by a drop are in the lists that the flush
        // sends.
        DropIdlePeers();
        switchboard.RefreshLobbies();
        enet_host_flush(host.get());
        return budget == 0;
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) return Receive(event.peer, event.packet);
        // ENet uses its peer slots again. An entry left from an earlier connection would make
        // `try_emplace` keep the old peer, so a connect clears the slot first, as a disconnect
        // does.
        Forget(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) m_peers.try_emplace(event.peer, *event.peer, def);
    }

    // An oversized packet is destroyed here, before any decoding; the others are handed to
    // `wire::Consume`. False from the switchboard costs the peer its connection, whereas a breach
    // of a room's rules is merely reported there.
    void Receive(ENetPeer* sender, ENetPacket* packet) {
        if (packet->dataLength > wire::kMaxMessageBytes) {
            enet_packet_destroy(packet);
            return Drop(sender, "a message was too large");
        }
        const auto message = wire::Consume(packet);
        if (!message) return Drop(sender, "a message was malformed");
        if (!switchboard.Receive(m_peers.at(sender), *message)) Drop(sender, "a message was out of place");
    }

    void DropIdlePeers() {
        for (auto next = m_peers.begin(); next != m_peers.end();) {
            // Steps on before the body runs, since `Drop` takes the current entry out of the map.
            auto& [socket, peer] = *next++;
            if (wire::IsSilent(*socket, def.silenceLimit)) {
                Drop(socket, "it fell silent", true);
            } else if (!switchboard.Knows(peer) && peer.Age() > def.silenceLimit) {
                // With a limit of 4500 ms, a peer that connected 5 s ago and has sent neither
                // greeting goes, even if its connection is alive.
                Drop(socket, "it never greeted");
            }
        }
    }

    void Drop(ENetPeer* socket, std::string_view reason, bool fellSilent = false) {
        m_peers.at(socket).Disconnect(reason);
        Forget(socket, fellSilent);
    }

    void Forget(ENetPeer* socket, bool fellSilent = false) {
        // Extracting keeps the peer at its address until the end of this statement, so the
        // switchboard can still find it by that address. An unknown socket changes nothing.
        if (const auto removed = m_peers.extract(socket)) switchboard.Remove(removed.mapped(), fellSilent);
    }

    // A map, because its elements stay in place while others come and go, and the switchboard and
    // the rooms hold pointers to them.
    std::map<ENetPeer*, SocketPeer> m_peers;
    std::jthread m_thread;  // Last, so that it stops before the rest goes.
};

Relay::Relay(RelayDef def) : m_service(std::make_unique<Service>(std::move(def))) {}

// Defined here because `Service` is incomplete in the header.
Relay::~Relay() = default;

// Needs no lock: the address is settled when the host is opened.
int Relay::Port() const { return m_service->host->address.port; }

int Relay::PlayerCount(std::string_view roomName) const {
    const std::lock_guard lock(m_service->mutex);
    return m_service->switchboard.PlayerCount(roomName);
}

bool Relay::IsInRoom(std::string_view userHash) const {
    const std::lock_guard lock(m_service->mutex);
    return m_service->switchboard.IsInRoom(userHash);
}

bool Relay::IsPushConnected(std::string_view tokenHash) const {
    const std::lock_guard lock(m_service->mutex);
    return !m_service->switchboard.PushReceivers(tokenHash).empty();
}

bool Relay::SendPush(std::string_view tokenHash, std::string_view data) {
    const wire::Message push = wire::Push{kPushSender, {{"data", std::string(data)}}};
    const std::lock_guard lock(m_service->mutex);
    const std::vector<Peer*> receivers = m_service->switchboard.PushReceivers(tokenHash);
    for (Peer* receiver : receivers) receiver->Send(push);
    // The relay's thread may be waiting on the socket, so the flush here sends the push without
    // that delay. It stays under the lock, as ENet hosts are not thread-safe.
    enet_host_flush(m_service->host.get());
    return !receivers.empty();
}

}  // namespace wl::server

/*
 * Wraps the ENet calls that the protocol needs: opening and closing hosts, resolving names, tuning
 * peers and passing messages as packets. Packets change hands on the way: Queue gives its packet
 * to ENet, and Consume destroys the one it has read.
 */
#include "protocol/transport.h"

#include <enet/time.h>

namespace wl::wire {
namespace {

constexpr std::size_t kChannelCount = 1;
constexpr std::size_t kLargestPacket = 64 * 1024;
constexpr std::size_t kLargestBacklog = 1024 * 1024;
constexpr enet_uint32 kPingMilliseconds = 250;

}  // namespace

void HostCloser::operator()(ENetHost* host) const {
    // Comes first, because enet_peer_disconnect_now throws away whatever is still queued for the
    // peer.
    enet_host_flush(host);
    for (std::size_t i = 0; i < host->peerCount; ++i) enet_peer_disconnect_now(&host->peers[i], 0);
    enet_host_destroy(host);
}

std::optional<ENetAddress> Resolve(const std::string& name, int port) {
    ENetAddress address{.port = static_cast<enet_uint16>(port)};
    // Catches a port that does not fit 16 bits: the cast cuts 70000 to 4464, which no longer
    // equals it.
    if (address.port != port || enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
    return address;
}

Host OpenHost(const ENetAddress* address, std::size_t peerCount) {
    // Runs once, on the first call; if it fails, no host is opened afterwards either.
    static const bool ready = enet_initialize() == 0;
    Host host(ready ? enet_host_create(address, peerCount, kChannelCount, 0, 0) : nullptr);
    if (host) {
        host->maximumPacketSize = kLargestPacket;
        host->maximumWaitingData = kLargestBacklog;
    }
    return host;
}

void Tune(ENetPeer& peer) {
    enet_peer_ping_interval(&peer, kPingMilliseconds);
    // Left alone, ENet throws unreliable packets away whenever the round trip wavers.
    peer.packetThrottleDeceleration = 0;
}

// ENet's own time-out is only checked at doubling intervals, and so may take twice as long as set.
bool IsSilent(const ENetPeer& peer, std::chrono::milliseconds limit) {
    // The macro allows for the 32-bit clock wrapping round. A silence of exactly the limit does
    // not count yet.
    return ENET_TIME_DIFFERENCE(peer.host->serviceTime, peer.lastReceiveTime) > limit.count();
}

bool IsReliable(const Message& message) {
    const auto* poses = std::get_if<Poses>(&message);
    return !poses || poses->reliable;
}

void Queue(ENetPeer& peer, std::string_view bytes, bool reliable) {
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet takes over the packet only when the send succeeds, so a refused one is destroyed here.
    if (packet && enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

std::optional<Message> Consume(ENetPacket* packet) {
    auto message = Decode({reinterpret_cast<const char*>(packet->data), packet->dataLength});
    enet_packet_destroy(packet);
    return message;
}

}  // namespace wl::wire

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <enet/enet.h>

#include "protocol/messages.h"

/// How both ends use ENet. For .cpp files only.
namespace wl::wire {

struct HostCloser {
    /// Tells the peers, without waiting for them to hear it.
    void operator()(ENetHost* host) const;
};
using Host = std::unique_ptr<ENetHost, HostCloser>;

std::optional<ENetAddress> Resolve(const std::string& name, int port);
/// Listens on `address`, if there is one. Empty on failure.
Host OpenHost(const ENetAddress* address, std::size_t peerCount);

/// To be called once a peer has connected.
void Tune(ENetPeer& peer);
/// Whether that long has passed since the peer's last acknowledgement, though it is pinged all the time.
bool IsSilent(const ENetPeer& peer, std::chrono::milliseconds limit);

bool IsReliable(const Message& message);
/// The packet leaves when the host is next served or flushed.
void Queue(ENetPeer& peer, std::string_view bytes, bool reliable);

/// Decodes and frees a received packet.
std::optional<Message> Consume(ENetPacket* packet);

}  // namespace wl::wire

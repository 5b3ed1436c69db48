/*
 * Relays UDP datagrams over the loopback between clients and one server, losing some and delaying
 * the rest by a random amount. A single thread loops in Run: Receive files each surviving datagram
 * in m_underWay under the time it is due, and SendDue sends those whose time has come. The socket
 * a datagram arrives on gives its direction: the front socket means client to server, a client's
 * own socket means server to client. While it runs, only that thread touches the maps and the
 * generator, so they need no lock.
 */
#include "flows/bad_line.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* AsGeneric(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

int OpenSocket() {
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose a free port, which PortOf reads back.
    sockaddr_in address = Loopback(0);
    if (bind(opened, AsGeneric(address), sizeof address) != 0)
        throw std::runtime_error("no UDP port is free");
    return opened;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, AsGeneric(address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

BadLine::BadLine(int serverPort, const BadLineDef& def)
    : m_def(def),
      m_serverPort(serverPort),
      m_front(OpenSocket()),
      m_port(PortOf(m_front)),
      m_random(def.seed) {
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

BadLine::~BadLine() {
    // Assigning an empty jthread requests a stop and joins, so Run has ended before its sockets
    // are closed.
    m_thread = {};
    close(m_front);
    for (const auto& entry : m_clientPortsBySocket) close(entry.first);
}

void BadLine::Run(const std::stop_token& stop) {
    constexpr int kWaitMilliseconds = 2;
    while (!stop.stop_requested()) {
        // Rebuilt every round because Receive may add a client socket, which is then polled from
        // the next round on.
        std::vector<pollfd> sockets{{m_front, POLLIN}};
        for (const auto& entry : m_clientPortsBySocket) sockets.push_back({entry.first, POLLIN});
        // The timeout also bounds how long a due datagram or a stop request waits when nothing
        // arrives.
        poll(sockets.data(), sockets.size(), kWaitMilliseconds);
        for (const pollfd& each : sockets) {
            if (each.revents & POLLIN) Receive(each.fd);
        }
        SendDue();
    }
}

void BadLine::Receive(int socket) {
    std::array<char, 4096> buffer;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t count = recvfrom(socket, buffer.data(), buffer.size(), 0, AsGeneric(from), &size);
    if (count < 0) return;
    if (std::bernoulli_distribution(m_def.loss)(m_random)) {
        ++m_lost;
        return;
    }

    std::string bytes(buffer.data(), count);
    Datagram datagram = socket == m_front
                            ? Datagram{SocketFor(ntohs(from.sin_port)), m_serverPort, std::move(bytes)}
                            : Datagram{m_front, m_clientPortsBySocket.at(socket), std::move(bytes)};
    // With the defaults this gives 110 to 190 ms in all, so a datagram can overtake one received
    // up to 80 ms earlier.
    std::uniform_int_distribution jitter(-m_def.jitter.count(), m_def.jitter.count());
    m_underWay.emplace(Clock::now() + m_def.delay + std::chrono::milliseconds(jitter(m_random)),
                       std::move(datagram));
}

int BadLine::SocketFor(int clientPort) {
    for (const auto& [socket, port] : m_clientPortsBySocket) {
        if (port == clientPort) return socket;
    }
    return m_clientPortsBySocket.emplace(OpenSocket(), clientPort).first->first;
}

void BadLine::SendDue() {
    // The map is sorted by due time, so the first entry still in the future ends the loop.
    while (!m_underWay.empty() && m_underWay.begin()->first <= Clock::now()) {
        const auto due = m_underWay.extract(m_underWay.begin());
        const auto& [socket, toPort, bytes] = due.mapped();
        sockaddr_in to = Loopback(toPort);
        sendto(socket, bytes.data(), bytes.size(), 0, AsGeneric(to), sizeof to);
    }
}

}  // namespace wl

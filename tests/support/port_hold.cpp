/*
 * Keeps a port number occupied on loopback with plain bound sockets. The TCP socket is taken on
 * construction and kept until destruction, while the UDP one comes and goes with HoldUdp and
 * ReleaseUdp. A descriptor of -1 means that nothing is held, and moving leaves -1 behind, so each
 * socket is closed once.
 */
#include "support/port_hold.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl {
namespace {

/// A socket bound to 127.0.0.1:port; throws when the number is taken.
int Bind(int type, int port, bool reuse) {
    const int socket = ::socket(AF_INET, type, 0);
    if (socket < 0) throw std::runtime_error("out of sockets");
    const int yes = 1;
    // This has to come before bind to have any effect on it.
    if (reuse) setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        close(socket);
        throw std::runtime_error(std::string("cannot hold port ") + std::to_string(port) + ": " +
                                 std::strerror(error));
    }
    return socket;
}

int BoundPort(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // For port 0 the kernel picks the number at bind, so it has to be read back.
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void Close(int& socket) {
    if (socket >= 0) close(socket);
    socket = -1;
}

}  // namespace

PortHold::PortHold(int port) : m_tcp(Bind(SOCK_STREAM, port, true)) { m_port = BoundPort(m_tcp); }

PortHold PortHold::UdpOnly(int port) {
    // The default hold takes a free TCP number, which is given up at once. The UDP side stays open
    // to others until HoldUdp.
    PortHold hold;
    Close(hold.m_tcp);
    hold.m_port = port;
    return hold;
}

PortHold::~PortHold() {
    Close(m_udp);
    Close(m_tcp);
}

PortHold::PortHold(PortHold&& other) noexcept
    : m_port(other.m_port), m_tcp(std::exchange(other.m_tcp, -1)), m_udp(std::exchange(other.m_udp, -1)) {}

PortHold& PortHold::operator=(PortHold&& other) noexcept {
    if (this != &other) {
        Close(m_udp);
        Close(m_tcp);
        m_port = other.m_port;
        m_tcp = std::exchange(other.m_tcp, -1);
        m_udp = std::exchange(other.m_udp, -1);
    }
    return *this;
}

void PortHold::HoldUdp() {
    // Does nothing if already held. Without address reuse, this throws while another socket still
    // has the number.
    if (m_udp < 0) m_udp = Bind(SOCK_DGRAM, m_port, false);
}

void PortHold::ReleaseUdp() { Close(m_udp); }

}  // namespace wl

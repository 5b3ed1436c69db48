#pragma once

namespace wl {

/// Keeps a port number from everyone else on the machine while a server of this process stops and starts
/// on it, so that it comes back where its clients look for it.
///
/// The TCP side is a socket bound to the number for the hold's whole life that never listens: the server
/// binds beside it (both reuse the address), a client that connects while the server is down is refused as
/// by no server, and the kernel hands the number to nobody who asks it for a free one. A UDP number cannot
/// be shared with the server's own socket, so the UDP side is held only while the server is down.
class PortHold {
public:
    /// Holds the TCP side of `port`, or of a free number from the kernel.
    explicit PortHold(int port = 0);
    /// Holds no TCP side, for a server of UDP alone.
    static PortHold UdpOnly(int port);
    ~PortHold();
    PortHold(PortHold&& other) noexcept;
    PortHold& operator=(PortHold&& other) noexcept;

    int Port() const { return m_port; }
    /// Right after the server has let go of the number.
    void HoldUdp();
    /// Right before the server binds the number again.
    void ReleaseUdp();

private:
    int m_port = 0;
    int m_tcp = -1;
    int m_udp = -1;
};

}  // namespace wl

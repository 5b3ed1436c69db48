#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace wl {

/// What happens to each datagram, in either direction.
struct BadLineDef {
    std::chrono::milliseconds delay{150};
    /// Up to this much is added to the delay or taken from it, so that datagrams overtake each other.
    std::chrono::milliseconds jitter{40};
    double loss = 0.05;
    unsigned seed = 1;
};

/// A UDP proxy on the loopback that passes datagrams between any number of clients and one server.
class BadLine {
public:
    explicit BadLine(int serverPort, const BadLineDef& def = {});
    ~BadLine();

    int Port() const { return m_port; }
    int LostCount() const { return m_lost; }

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        int socket;
        int toPort;
        std::string bytes;
    };

    void Run(const std::stop_token& stop);
    void Receive(int socket);
    /// The server tells clients apart by their address, so each gets a socket of its own.
    int SocketFor(int clientPort);
    void SendDue();

    BadLineDef m_def;
    int m_serverPort;
    int m_front;
    int m_port;
    std::map<int, int> m_clientPortsBySocket;
    std::multimap<Clock::time_point, Datagram> m_underWay;
    std::mt19937 m_random;
    std::atomic<int> m_lost = 0;
    std::jthread m_thread;
};

}  // namespace wl

#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace wl {

/// What each connection of a crowd does.
enum class CrowdKind {
    Silent,     ///< sends nothing
    Uploading,  ///< sends a chunked body of 65 kB as fast as the server takes it, then waits for the close
    Holding,    ///< sends a head and 60 of the 64 kB of the body that it announced, then nothing
};

/// About `count` connections to a loopback port, each opened again as soon as the server closes it, from
/// one thread of their own, so that a flood can stand beside other clients for as long as it lives.
class Crowd {
public:
    Crowd(int port, CrowdKind kind, int count);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Once every connection has been opened a first time.
    void WaitUntilOpen() const;
    /// Connections that the server has closed so far.
    long Closed() const { return m_closed; }
    /// The bytes sent so far, over all connections.
    long long Sent() const { return m_sent; }

private:
    void Run(const std::stop_token& stop, int port, int count);

    const std::string m_script;
    std::atomic<int> m_opened = 0;
    std::atomic<long> m_closed = 0;
    std::atomic<long long> m_sent = 0;
    int m_count;
    std::jthread m_thread;
};

}  // namespace wl

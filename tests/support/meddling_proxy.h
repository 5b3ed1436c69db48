#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wl {

/// Stands between a client and a real server's HTTP port, and meddles with the answers to one path.
class MeddlingProxy {
public:
    /// Turns the true answer into the one that is sent. It is called on a thread of the proxy.
    using Rewrite = std::function<std::string(const std::string& answer)>;

    explicit MeddlingProxy(int serverPort);
    ~MeddlingProxy();

    /// "127.0.0.1:PORT".
    std::string Address() const;

    // Each holds for the paths that contain `path`, in place of any earlier order.
    void Meddle(std::string path, Rewrite rewrite);
    /// Sends half of the answer, calls `halfway` and drops the connection.
    void BreakOff(
        std::string path, std::function<void()> halfway = [] {});
    void StopMeddling() { Meddle("", {}); }

    /// How many answers the present order has met.
    int Meddled() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}  // namespace wl

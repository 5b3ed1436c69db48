/*
 * Keeps one ENet connection to the relay and shares it, under a mutex, between the callers and a
 * keep-alive thread. The public calls take the mutex and hand over to Connection. Its Serve does
 * the network work, and Handle sorts the events into received messages, echoes and the end of the
 * link. A null m_peer marks a link that has ended, and nothing connects it again.
 */
#include "protocol/link.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "protocol/transport.h"

namespace wl::wire {
namespace {

using namespace std::chrono_literals;

constexpr auto kSilenceLimit = 4500ms;
constexpr auto kKeepAliveInterval = 100ms;
constexpr enet_uint32 kWaitMilliseconds = 10;

}  // namespace

/// Every call but the constructor needs `mutex` held.
class Link::Connection {
public:
    Connection(const std::string& name, int port) {
        const auto address = Resolve(name, port);
        if (address) m_host = OpenHost(nullptr, 1);
        // m_peer stays null here, so a name that does not resolve or a host that does not open
        // gives a link that has ended from the start.
        if (!m_host) return;
        // On a connected socket the system reports a port where no one listens, which saves the time-out.
        enet_socket_connect(m_host->socket, &*address);
        m_peer = enet_host_connect(m_host.get(), &*address, 1, 0);
        m_keepAlive = std::jthread([this](const std::stop_token& stop) { KeepAlive(stop); });
    }

    bool HasEnded() const { return !m_peer; }

    void Send(std::string_view bytes, bool reliable) {
        if (HasEnded() || m_closing) return;
        if (m_connected) return Queue(*m_peer, bytes, reliable);
        // The reliable flag is not kept, so early messages all go out reliably, in their order,
        // once the connection stands.
        m_early.emplace_back(bytes);
    }

    void Serve(enet_uint32 waitMilliseconds = 0) {
        while (!HasEnded()) {
            ENetEvent event;
            // Cleared so that an old ECONNREFUSED is not taken for the result of this call.
            errno = 0;
            // Only the first round may wait; the exchange leaves 0 for the rounds that drain
            // further events.
            const int result = enet_host_service(m_host.get(), &event, std::exchange(waitMilliseconds, 0));
            if (result > 0) {
                Handle(event);
                continue;
            }
            if ((result < 0 && errno == ECONNREFUSED) || HasTimedOut()) End();
            return;
        }
    }

    // The mutex stays held throughout the wait, so the keep-alive thread and other callers stand
    // still meanwhile. After Close the Sync is not sent, and only the end of the link stops the
    // loop.
    void CatchUp() {
        Send(Encode(Sync{}), true);
        m_echoed = false;
        while (!HasEnded() && !m_echoed) Serve(kWaitMilliseconds);
    }

    void Close() {
        if (HasEnded() || std::exchange(m_closing, true)) return;
        m_connected ? enet_peer_disconnect_later(m_peer, 0) : End();
    }

    std::mutex mutex;
    std::vector<Message> received;

private:
    void KeepAlive(const std::stop_token& stop) {
        std::condition_variable_any pause;
        std::unique_lock lock(mutex);
        while (!pause.wait_for(lock, stop, kKeepAliveInterval, [&] { return stop.stop_requested(); }))
            Serve();
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Set before the early messages are sent, or Send would put them back into m_early.
            m_connected = true;
            Tune(*m_peer);
            for (const std::string& bytes : std::exchange(m_early, {})) Send(bytes, true);
            return;
        }
        auto message = event.type == ENET_EVENT_TYPE_RECEIVE ? Consume(event.packet) : std::nullopt;
        // A disconnect and a packet that does not decode both leave message empty, and both end
        // the link.
        if (!message) {
            End();
        } else if (std::holds_alternative<Sync>(*message)) {
            m_echoed = true;
        } else {
            received.push_back(std::move(*message));
        }
    }

    bool HasTimedOut() const {
        const bool hasAcknowledged = m_peer->lastReceiveTime != 0;
        if (hasAcknowledged) return IsSilent(*m_peer, kSilenceLimit);
        // Before the first acknowledgement there is no receive time to measure from, so the
        // opening time serves: an attempt is given up after more than 4.5 seconds.
        return std::chrono::steady_clock::now() - m_opened > kSilenceLimit;
    }

    void End() {
        m_peer = nullptr;
        m_host.reset();
    }

    Host m_host;
    ENetPeer* m_peer = nullptr;
    std::chrono::steady_clock::time_point m_opened = std::chrono::steady_clock::now();
    std::vector<std::string> m_early;  // Sent before the connection stood.
    bool m_connected = false;
    bool m_closing = false;
    bool m_echoed = false;
    std::jthread m_keepAlive;  // Last, so that it stops before the rest goes.
};

Link::Link(const std::string& host, int port) : m_connection(std::make_unique<Connection>(host, port)) {}

Link::~Link() = default;

bool Link::Send(const Message& message) {
    const std::string bytes = Encode(message);
    // A message of 2048 bytes passes and one of 2049 is refused. True means only that the size
    // fits, since an ended or closing link drops the bytes silently.
    if (bytes.size() > kMaxMessageBytes) return false;
    SendBytes(bytes, IsReliable(message));
    return true;
}

void Link::SendBytes(std::string_view bytes, bool reliable) {
    const std::lock_guard lock(m_connection->mutex);
    m_connection->Send(bytes, reliable);
}

void Link::Serve() {
    const std::lock_guard lock(m_connection->mutex);
    m_connection->Serve();
}

void Link::CatchUp() {
    const std::lock_guard lock(m_connection->mutex);
    m_connection->CatchUp();
}

std::vector<Message> Link::TakeReceived() {
    const std::lock_guard lock(m_connection->mutex);
    return std::exchange(m_connection->received, {});
}

void Link::Close() {
    const std::lock_guard lock(m_connection->mutex);
    m_connection->Close();
}

bool Link::HasEnded() const {
    const std::lock_guard lock(m_connection->mutex);
    return m_connection->HasEnded();
}

}  // namespace wl::wire

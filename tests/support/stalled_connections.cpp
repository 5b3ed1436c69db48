#include "support/stalled_connections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace wl {
namespace {

using namespace std::chrono_literals;

constexpr auto kTrickleEvery = 200ms;
constexpr auto kAnswerLimit = 10s;

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) throw std::runtime_error("out of sockets");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return socket;
}

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) throw std::runtime_error("the server closed a connection while it was being opened");
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

std::string_view FirstBytes(Stall stall) {
    static const std::string kMostOfABody =
        "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: 65536\r\n\r\n" +
        std::string(60 * 1024, ' ');
    static const std::string kTinyFields = [] {
        std::string head = "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (int i = 0; i < 3'900; ++i) head += "a:\r\n";
        return head + "Content-Length: 40\r\n\r\n{\"limit\"";
    }();
    switch (stall) {
        case Stall::MostOfABody:
            return kMostOfABody;
        case Stall::HalfAHead:
            return "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le";
        case Stall::HalfABody:
            return "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                   "Content-Type: application/json\r\nContent-Length: 40\r\n\r\n{\"limit\"";
        case Stall::Trickle:
            return "GET /chat.html HTTP/1.1\r\nHost: 127.0.0.1\r\nPadding: ";
        case Stall::Silent:
            return "";
        case Stall::Refused:
            return "GET /chat.html HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\n";
        case Stall::TinyFields:
            return kTinyFields;
    }
    return {};
}

std::string ReadStatusLine(int socket) {
    std::string line(std::string_view("HTTP/1.1 200 OK").size(), '\0');
    const ssize_t count = recv(socket, line.data(), line.size(), MSG_WAITALL);
    line.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    return line;
}

}  // namespace

StalledConnections::StalledConnections(int port, Stall stall, int count) {
    m_connections.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Connection& connection = m_connections.emplace_back();
        connection.socket = Connect(port);
        connection.since = Clock::now();
        SendAll(connection.socket, FirstBytes(stall));
        fcntl(connection.socket, F_SETFL, fcntl(connection.socket, F_GETFL) | O_NONBLOCK);
    }
    if (stall == Stall::Trickle)
        m_trickler = std::jthread([this](std::stop_token stop) { TrickleUntil(stop); });
}

StalledConnections::~StalledConnections() {
    if (m_trickler.joinable()) {
        m_trickler.request_stop();
        m_trickler.join();
    }
    for (const Connection& connection : m_connections) close(connection.socket);
}

void StalledConnections::TrickleUntil(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any paced;
    std::unique_lock lock(mutex);
    while (!paced.wait_for(lock, stop, kTrickleEvery, [&] { return stop.stop_requested(); })) {
        // A connection that the server has closed refuses the byte, which does no harm.
        for (const Connection& connection : m_connections) send(connection.socket, "a", 1, MSG_NOSIGNAL);
    }
}

void StalledConnections::Drain(Connection& connection) {
    std::array<char, 4096> bytes{};
    while (!connection.closed) {
        const ssize_t count = recv(connection.socket, bytes.data(), bytes.size(), 0);
        if (count > 0) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        connection.closed = Clock::now();
    }
}

int StalledConnections::Closed() {
    int closed = 0;
    for (Connection& connection : m_connections) {
        Drain(connection);
        closed += connection.closed.has_value();
    }
    return closed;
}

SentRequest::SentRequest(int port, std::string_view bytes) : m_socket(Connect(port)) {
    const timeval limit{.tv_sec = std::chrono::seconds(kAnswerLimit).count(), .tv_usec = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    try {
        SendAll(m_socket, bytes);
    } catch (...) {
        close(m_socket);
        throw;
    }
}

SentRequest::~SentRequest() { close(m_socket); }

std::string SentRequest::StatusLine() const { return ReadStatusLine(m_socket); }

PushedRequest::PushedRequest(int port, std::string bytes)
    : m_socket(Connect(port)), m_bytes(std::move(bytes)) {
    const timeval limit{.tv_sec = std::chrono::seconds(kAnswerLimit).count(), .tv_usec = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    m_sender = std::jthread([this] {
        for (std::string_view left = m_bytes; !left.empty();) {
            const ssize_t sent = send(m_socket, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            left.remove_prefix(static_cast<size_t>(sent));
        }
    });
}

PushedRequest::~PushedRequest() {
    // Ends a send that the server no longer reads.
    shutdown(m_socket, SHUT_RDWR);
    m_sender.join();
    close(m_socket);
}

std::string PushedRequest::StatusLine() const { return ReadStatusLine(m_socket); }

std::vector<std::optional<StalledConnections::Clock::duration>> StalledConnections::WaitForCloses(
    Clock::duration limit) {
    const Clock::time_point end = Clock::now() + limit;
    std::vector<pollfd> open;
    while (Clock::now() < end) {
        open.clear();
        for (Connection& connection : m_connections) {
            Drain(connection);
            if (!connection.closed) open.push_back({.fd = connection.socket, .events = POLLIN, .revents = 0});
        }
        if (open.empty()) break;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        poll(open.data(), open.size(), static_cast<int>(std::max<int64_t>(left.count(), 0)));
    }
    std::vector<std::optional<Clock::duration>> closes;
    for (const Connection& connection : m_connections) {
        closes.push_back(connection.closed ? std::optional(*connection.closed - connection.since)
                                           : std::nullopt);
    }
    return closes;
}

}  // namespace wl

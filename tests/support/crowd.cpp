#include "support/crowd.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <unordered_map>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl {
namespace {

std::string ScriptOf(CrowdKind kind) {
    constexpr std::string_view kHead = "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    switch (kind) {
        case CrowdKind::Silent:
            return {};
        case CrowdKind::Uploading: {
            std::string script = std::string(kHead) + "Transfer-Encoding: chunked\r\n\r\n";
            for (int i = 0; i < 65; ++i) script += "400\r\n" + std::string(1024, ' ') + "\r\n";
            return script + "0\r\n\r\n";
        }
        case CrowdKind::Holding:
            return std::string(kHead) + "Content-Type: application/json\r\nContent-Length: 65536\r\n\r\n" +
                   std::string(60 * 1024, ' ');
    }
    return {};
}

/// A non-blocking connect, or -1 when the process is out of descriptors.
int Open(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

Crowd::Crowd(int port, CrowdKind kind, int count)
    : m_script(ScriptOf(kind)),
      m_count(count),
      m_thread([this, port, count](const std::stop_token& stop) { Run(stop, port, count); }) {}

Crowd::~Crowd() {
    m_thread.request_stop();
    m_thread.join();
}

void Crowd::WaitUntilOpen() const {
    while (m_opened < m_count) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void Crowd::Run(const std::stop_token& stop, int port, int count) {
    const int poller = epoll_create1(0);
    // For each connection, how much of the script it has sent.
    std::unordered_map<int, size_t> connections;
    int wanted = count;
    // Opened in steps, so that the server's accept queue takes each step whole instead of dropping the
    // handshakes past its length.
    constexpr int kStep = 200;
    const auto openMore = [&] {
        for (int step = 0; wanted > 0 && step < kStep; --wanted, ++step) {
            const int socket = Open(port);
            if (socket < 0) return;
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP | (m_script.empty() ? 0u : EPOLLOUT),
                              .data = {.fd = socket}};
            epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
            connections[socket] = 0;
            if (m_opened < m_count) ++m_opened;
        }
    };
    std::array<epoll_event, 256> events{};
    std::array<char, 16 * 1024> dropped{};
    while (!stop.stop_requested()) {
        openMore();
        const int ready = epoll_wait(poller, events.data(), events.size(), 20);
        for (int i = 0; i < ready; ++i) {
            const int socket = events[i].data.fd;
            size_t& sent = connections[socket];
            bool closed = (events[i].events & (EPOLLERR | EPOLLHUP | EPOLLRDHUP)) != 0;
            if (!closed && (events[i].events & EPOLLIN)) {
                const ssize_t got = recv(socket, dropped.data(), dropped.size(), 0);
                closed = got == 0 || (got < 0 && errno != EAGAIN);
            }
            if (!closed && (events[i].events & EPOLLOUT) && sent < m_script.size()) {
                const ssize_t put =
                    send(socket, m_script.data() + sent, m_script.size() - sent, MSG_NOSIGNAL);
                if (put > 0) {
                    sent += static_cast<size_t>(put);
                    m_sent += put;
                }
                closed = put < 0 && errno != EAGAIN;
                if (!closed && sent == m_script.size()) {
                    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
                    epoll_ctl(poller, EPOLL_CTL_MOD, socket, &event);
                }
            }
            if (!closed) continue;
            close(socket);
            connections.erase(socket);
            ++m_closed;
            ++wanted;
        }
    }
    for (const auto& [socket, sent] : connections) close(socket);
    close(poller);
}

}  // namespace wl

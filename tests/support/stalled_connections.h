#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wl {

/// How a client can hold a connection open without finishing a request.
enum class Stall {
    HalfAHead,    ///< part of a request line and headers, then nothing
    HalfABody,    ///< the whole head, then part of the body it announced
    MostOfABody,  ///< the whole head, then 60 of the 64 kB of the body it announced
    Trickle,      ///< a long head, a byte every fifth of a second
    Silent,       ///< nothing at all after the connection opens
    Refused,      ///< a head refused at once, whose answer it neither reads nor closes on
    TinyFields,   ///< a head of 3,900 fields of four bytes and part of a body, answered as `Refused` is
};

/// Connections to a loopback port that all hold on in one way, as phones on a bad line or a hostile script
/// would. Each is opened, and has sent its bytes, when the constructor returns.
class StalledConnections {
public:
    using Clock = std::chrono::steady_clock;

    StalledConnections(int port, Stall stall, int count);
    ~StalledConnections();
    StalledConnections(const StalledConnections&) = delete;
    StalledConnections& operator=(const StalledConnections&) = delete;

    /// How many the server has closed by now, without waiting.
    int Closed();
    /// Waits until the server has closed them all, or until `limit` has passed. For each, how long after it
    /// was opened the server closed it; empty for one still open.
    std::vector<std::optional<Clock::duration>> WaitForCloses(Clock::duration limit);

private:
    struct Connection {
        int socket = -1;
        Clock::time_point since;
        std::optional<Clock::time_point> closed;
    };

    // Reads what has arrived, and notes the end of the connection.
    void Drain(Connection& connection);
    void TrickleUntil(const std::stop_token& stop);

    std::vector<Connection> m_connections;
    std::jthread m_trickler;
};

/// A request sent from a thread of its own, however large, while its answer may be read: a server that
/// refuses it part of the way stops reading it.
class PushedRequest {
public:
    PushedRequest(int port, std::string bytes);
    ~PushedRequest();
    PushedRequest(const PushedRequest&) = delete;
    PushedRequest& operator=(const PushedRequest&) = delete;

    /// As `SentRequest::StatusLine`.
    std::string StatusLine() const;

private:
    int m_socket;
    std::string m_bytes;
    std::jthread m_sender;
};

/// A whole request sent on a connection of its own, whose answer is read when asked for.
class SentRequest {
public:
    SentRequest(int port, std::string_view bytes);
    ~SentRequest();
    SentRequest(const SentRequest&) = delete;
    SentRequest& operator=(const SentRequest&) = delete;

    /// Such as "HTTP/1.1 200 OK"; shorter, or empty, when the server closed the connection first or sent
    /// nothing for ten seconds.
    std::string StatusLine() const;

private:
    int m_socket;
};

}  // namespace wl

/*
 * A small HTTP server on loopback that records what it is sent and gives prepared answers. Its
 * thread accepts one connection at a time, reads one request, stores it, sends the next answer in
 * the queue and closes. The test's thread fills the queue and reads the record, both under the
 * same mutex. Answers go out in the order they were given, whatever the request asks for.
 */
#include "support/recording_server.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl {
namespace {

std::string Response(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                       body.size(), body);
}

std::string ReadLine(int connection) {
    std::string line;
    // Reads byte by byte so that nothing after the line is consumed, as the body is read
    // separately. A closed connection or a timeout also ends the line, with what came so far.
    for (char c = 0; recv(connection, &c, 1, 0) == 1 && c != '\n';) {
        if (c != '\r') line += c;
    }
    return line;
}

RecordingServer::Request ReadRequest(int connection) {
    constexpr std::string_view kLength = "Content-Length: ";
    RecordingServer::Request request{.line = ReadLine(connection)};
    for (std::string header; !(header = ReadLine(connection)).empty();) {
        // The length is used up here to size the body. Host is left out too, as it normally holds
        // the port, which the kernel chooses anew for each server.
        if (header.starts_with(kLength)) {
            request.body.resize(std::stoul(header.substr(kLength.size())));
        } else if (!header.starts_with("Host: ")) {
            request.headers.push_back(header);
        }
    }
    // Without MSG_WAITALL a body that arrives in several pieces could be cut off after the first.
    if (!request.body.empty()) recv(connection, request.body.data(), request.body.size(), MSG_WAITALL);
    return request;
}

}  // namespace

RecordingServer::RecordingServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the kernel picks a free one and getsockname reports it.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) || listen(m_socket, SOMAXCONN) ||
        getsockname(m_socket, generic, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        for (int connection = 0; (connection = accept(m_socket, nullptr, nullptr)) >= 0; close(connection)) {
            Serve(connection);
        }
    });
}

RecordingServer::~RecordingServer() {
    // Makes the blocked accept fail, which ends the thread's loop. The socket is closed after the
    // join, so the thread cannot meet its number in use for something else.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string RecordingServer::Address() const { return fmt::format("127.0.0.1:{}", m_port); }

void RecordingServer::Answer(const std::string& body, int status) { AnswerRaw(Response(body, status)); }

void RecordingServer::AnswerRaw(std::string bytes) {
    const std::lock_guard lock(m_mutex);
    m_answers.push_back(std::move(bytes));
}

std::vector<RecordingServer::Request> RecordingServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void RecordingServer::Serve(int connection) {
    // A client that outlives the test must not keep this thread waiting.
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    Request request = ReadRequest(connection);
    // Sent when no answer is queued.
    std::string answer = Response("", 500);
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before the answer goes out, so a client that has its answer also finds its
        // request in Requests.
        m_requests.push_back(std::move(request));
        if (!m_answers.empty()) {
            answer = std::move(m_answers.front());
            m_answers.pop_front();
        }
    }
    // An empty raw answer stands for silence: this waits for a line, a hang-up or ten seconds
    // without data, and then the connection closes with nothing sent.
    if (answer.empty()) ReadLine(connection);
    // Without MSG_NOSIGNAL, a client that has hung up could end the test program with SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace wl

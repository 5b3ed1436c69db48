#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wl {

/// A web server on loopback that keeps every request as it came over the wire and answers from a script.
class RecordingServer {
public:
    struct Request {
        std::string line;                  ///< Such as "POST /path HTTP/1.1".
        std::vector<std::string> headers;  ///< "name: value" in the order sent, less Host and Content-Length.
        std::string body;
    };

    RecordingServer();
    ~RecordingServer();

    /// "127.0.0.1:PORT".
    std::string Address() const;
    std::string Url(const std::string& path) const { return "http://" + Address() + "/" + path; }

    /// Queues the answer to one request. A request that finds the queue empty gets status 500.
    void Answer(const std::string& body, int status = 200);
    /// Queues exact bytes, after which the connection is closed.
    void AnswerRaw(std::string bytes);
    /// Queues silence: the connection stays open until the client gives up.
    void Stall() { AnswerRaw(""); }

    std::vector<Request> Requests() const;

private:
    void Serve(int connection);

    int m_socket;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::deque<std::string> m_answers;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

}  // namespace wl

/*
 * Passes HTTP requests on to a real server on loopback and alters the answers on their way back.
 * The Listener runs the HTTP server on its own thread and holds one order at a time, which the
 * test's thread replaces and the request handlers look up for each answer. MeddlingProxy wraps it
 * and turns its calls into orders: a rewrite changes the body, a halfway callback cuts it short.
 */
#include "support/meddling_proxy.h"

#include <mutex>
#include <thread>

#include <httplib.h>

namespace wl {

class MeddlingProxy::Listener : httplib::Server {
public:
    struct Order {
        std::string path;
        Rewrite rewrite;
        std::function<void()> halfway;
        int met = 0;
    };

    explicit Listener(int serverPort) : m_serverPort(serverPort) {
        const auto pass = [this](const auto& request, auto& response) { Pass(request, response); };
        Get(".*", Handler(pass));
        Post(".*", Handler(pass));
        set_tcp_nodelay(true);
        // One request per connection, so a client has to connect anew for each.
        set_keep_alive_max_count(1);
        m_port = bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so Port is valid at once. The constructor
        // then waits until the server runs, so that a destructor called right afterwards finds
        // something to stop.
        m_thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }
    ~Listener() override {
        // Stopping makes the listening call return; without it the join would wait forever.
        stop();
        m_thread.join();
    }

    int Port() const { return m_port; }
    void Give(Order order) {
        const std::lock_guard lock(m_mutex);
        // Replaces the whole order, which also sets the count of met answers back to 0.
        m_order = std::move(order);
    }
    int Met() {
        const std::lock_guard lock(m_mutex);
        return m_order.met;
    }

private:
    Order OrderFor(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        // An empty path is found in every path, so after StopMeddling answers are still counted
        // but pass unchanged.
        if (path.find(m_order.path) == std::string::npos) return {};
        ++m_order.met;
        // Hands out a copy, so that the callbacks run without the lock and may give a new order
        // themselves.
        return m_order;
    }

    void Pass(const httplib::Request& request, httplib::Response& response) {
        httplib::Client server("127.0.0.1", m_serverPort);
        server.set_tcp_nodelay(true);
        const httplib::Result answer =
            request.method == "GET"
                ? server.Get(request.path)
                : server.Post(request.path, {{"session", request.get_header_value("session")}}, request.body,
                              "application/json");
        response.status = answer ? answer->status : 502;
        // An unreachable server yields a bare 502, which no order sees or counts.
        if (!answer) return;

        const Order order = OrderFor(request.path);
        const std::string body = order.rewrite ? order.rewrite(answer->body) : answer->body;
        if (!order.halfway) return response.set_content(body, "application/octet-stream");
        // Announces the full length but sends half, so the client can tell that the answer broke
        // off: of 101 bytes, 50 go out. Returning false ends the connection. The body and order
        // are captured by value because this runs after Pass has returned.
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body, order](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          order.halfway();
                                          return false;
                                      });
    }

    int m_serverPort;
    int m_port = 0;
    std::mutex m_mutex;
    Order m_order;
    std::thread m_thread;
};

MeddlingProxy::MeddlingProxy(int serverPort) : m_listener(std::make_unique<Listener>(serverPort)) {}
MeddlingProxy::~MeddlingProxy() = default;

std::string MeddlingProxy::Address() const { return "127.0.0.1:" + std::to_string(m_listener->Port()); }

void MeddlingProxy::Meddle(std::string path, Rewrite rewrite) {
    m_listener->Give({.path = std::move(path), .rewrite = std::move(rewrite)});
}

void MeddlingProxy::BreakOff(std::string path, std::function<void()> halfway) {
    m_listener->Give({.path = std::move(path), .halfway = std::move(halfway)});
}

int MeddlingProxy::Meddled() const { return m_listener->Met(); }

}  // namespace wl

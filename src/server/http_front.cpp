#include "server/http_front.h"

#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "base/time_zone.h"
#include "server/api/web_api.h"
#include "server/rationed_stream.h"

namespace wl::server {
namespace {

constexpr size_t kMaxBody = size_t{64} * 1024;
/// A whole request as it travels: its head, and its body in however small chunks.
constexpr ssize_t kMaxRequest = 8 * kMaxBody;
constexpr std::chrono::seconds kMaxRequestTime{15};
constexpr size_t kWorkers = 16;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kPayloadTooLarge = 413;
constexpr int kInternalError = 500;

// The library's default would let a second server share the port.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The library would read the body of any other method into memory, whatever its size.
httplib::Server::HandlerResponse RefuseOtherMethods(const httplib::Request& request,
                                                    httplib::Response& response) {
    if (request.method == "GET" || request.method == "HEAD" || request.method == "POST") {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = kMethodNotAllowed;
    return httplib::Server::HandlerResponse::Handled;
}

// One short header could ask for a file thousands of times over, all of it built in memory.
void IgnoreRanges(httplib::Request& request) { request.ranges.clear(); }

// Counts the bytes as they are decoded: chunked and compressed bodies get past the library's own limit.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader, httplib::Response& response) {
    std::string body;
    bool tooLarge = false;
    const bool whole = reader([&](const char* bytes, size_t size) {
        tooLarge = body.size() + size > kMaxBody;
        if (!tooLarge) body.append(bytes, size);
        return !tooLarge;
    });
    if (whole) return body;
    response.status = tooLarge ? kPayloadTooLarge : kBadRequest;
    return std::nullopt;
}

}  // namespace

class HttpFront::Listener : httplib::Server {
public:
    Listener(HttpFrontDef def, WebApi& api) : m_def(std::move(def)), m_api(api) {
        Tune();
        Route();
        if (!bind_to_port(m_def.address, m_def.port)) {
            throw std::runtime_error(fmt::format("cannot listen on TCP {}:{}", m_def.address, m_def.port));
        }
        ::listen(svr_sock_, SOMAXCONN);  // The library's backlog is 5.
        m_thread = std::thread([this] { listen_after_bind(); });
        // A stop before this point would be ignored.
        while (!is_running()) std::this_thread::yield();
    }

    ~Listener() override {
        stop();
        m_thread.join();
    }

private:
    void Tune() {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        set_socket_options(ReuseAddressOnly);
        set_tcp_nodelay(true);
    }

    // One request to a connection: an idle one would hold on to its worker.
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& connection) {
            RationedStream rationed(connection, kMaxRequest, kMaxRequestTime);
            bool closedByPeer = false;
            return process_request(rationed, /*close_connection=*/true, closedByPeer, IgnoreRanges);
        };
        const bool served = httplib::detail::process_client_socket(
            socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_, serve);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    void Route() {
        set_pre_routing_handler(RefuseOtherMethods);
        set_file_extension_and_mimetype_mapping("html", "text/html; charset=utf-8");
        for (const std::filesystem::path& folder : m_def.siteFolders) {
            if (!set_mount_point("/", folder.string())) m_def.log("no site folder at " + folder.string());
        }
        Post(R"([\s\S]*)",
             [this](const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& reader) { OnPost(request, response, reader); });
    }

    void OnPost(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& reader) {
        // A form upload needs another kind of reader, and is no JSON whatever it holds.
        const auto body = request.is_multipart_form_data() ? std::string() : ReadBody(reader, response);
        if (!body) return;
        if (!request.path.starts_with(kApiBase)) {
            response.status = kNotFound;
            return;
        }
        try {
            const std::string path = request.path.substr(kApiBase.size());
            response.set_content(m_api.Answer(path, request.get_header_value("session"), *body),
                                 "application/json");
            response.set_header(kUtcOffsetHeader, std::to_string(UtcOffset(std::time(nullptr))));
        } catch (const std::exception& error) {
            // Without the path, which may hold a sign-in identity.
            m_def.log(fmt::format("a request failed: {}", error.what()));
            response.status = kInternalError;
        }
    }

    HttpFrontDef m_def;
    WebApi& m_api;
    std::thread m_thread;
};

HttpFront::HttpFront(HttpFrontDef def, WebApi& api)
    : m_listener(std::make_unique<Listener>(std::move(def), api)) {}

HttpFront::~HttpFront() = default;

}  // namespace wl::server

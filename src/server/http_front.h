#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wl::server {

class WebApi;

/// Where the API lives on the server. Every other path belongs to the site.
inline constexpr std::string_view kApiBase = "/qel/api/";

/// A request's head and whole body must have arrived this long after its connection opened, or the
/// connection is closed.
inline constexpr std::chrono::seconds kRequestTime{5};

struct HttpFrontDef {
    std::string address;
    int port = 0;  ///< 0 takes a free one from the system.
    /// A file is served from the first folder that has it.
    std::vector<std::filesystem::path> siteFolders;
    /// Open connections beyond which the oldest idle one is closed for a new one; never more than the
    /// process may open descriptors for.
    size_t maxConnections = 10'000;
    /// Bytes that the requests on all connections may hold together, beyond which the oldest idle
    /// connection that holds some is closed.
    size_t requestBytes = size_t{64} << 20;
    std::function<void(std::string_view line)> log;
};

/// Serves the API and the content site over HTTP for as long as it lives: the connections on a few threads
/// of its own, and the API's requests on others, so that neither a slow client nor a slow write holds up
/// anyone else.
class HttpFront {
public:
    /// Holds its port from here on, and throws `std::runtime_error` when it cannot be bound. Connections
    /// that come before `Serve` wait for it.
    explicit HttpFront(HttpFrontDef def);
    ~HttpFront();

    int Port() const;
    /// Once only.
    void Serve(WebApi& api);

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}  // namespace wl::server

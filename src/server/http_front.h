#pragma once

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

struct HttpFrontDef {
    std::string address;
    int port = 0;
    /// A file is served from the first folder that has it.
    std::vector<std::filesystem::path> siteFolders;
    std::function<void(std::string_view line)> log;
};

/// Serves the API and the content site over HTTP, on threads of its own, for as long as it lives.
class HttpFront {
public:
    /// Throws `std::runtime_error` when the port cannot be bound.
    HttpFront(HttpFrontDef def, WebApi& api);
    ~HttpFront();

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}  // namespace wl::server

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/routine.h"

namespace wl {

struct HttpDef {
    std::string url;  ///< http or https; certificates are checked.
    /// With a body the request is a POST. Without, it is a GET and follows redirections.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;  ///< Sent in this order.
    /// When set, the answer is written to this file as it arrives, not kept in memory.
    /// A failed or cancelled request leaves no file.
    std::string saveTo;
    std::int64_t maxBytes = 16 << 20;  ///< A longer answer is an error.
    int connectSeconds = 5;
    int stallSeconds = 10;  ///< How long the server may send nothing.
};

/// One web request, under way from its construction and cancelled by its destruction.
/// What it reports changes only between frames, and a virtual clock stands still until it has ended.
///
///     HttpRequest request(def);
///     co_await request.Finish();
///     if (request.Failed()) ...
class HttpRequest {
public:
    explicit HttpRequest(HttpDef def);
    /// A plain GET.
    explicit HttpRequest(std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const;
    /// Ends when the request is done.
    Routine Finish() const;

    /// No connection, a time-out, a status other than 2xx, fewer bytes than announced, and so on.
    bool Failed() const { return !Error().empty(); }
    /// Holds "timed out" for a time-out, the number for a bad status, and never the address.
    const std::string& Error() const;
    /// Empty until the request has succeeded.
    const std::string& Body() const;
    /// A header of the answer, by its name in any case. Empty when it has none, or has not arrived.
    std::string Header(const char* name) const;

    std::int64_t BytesReceived() const;
    /// The length that the server announced; -1 while, or if, it has announced none.
    std::int64_t BytesAnnounced() const;
    /// The share received, from 0 to 1; 0 without an announced length.
    float Progress() const;

private:
    std::unique_ptr<class HttpTransfer> m_transfer;
};

}  // namespace wl

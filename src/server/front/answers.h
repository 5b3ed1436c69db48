#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "server/front/http_types.h"

namespace wl::server {

class SiteFiles;

/// A request of the API, as the store takes it.
struct ApiCall {
    std::string path;  ///< after the API's base
    std::string session;
    std::string body;  ///< decoded
};

/// The file that a GET or HEAD names, or 404. The site's files are small, and read at once.
Response SiteAnswer(const SiteFiles& site, const Request& request);

/// What a POST asks of the store, its body decoded and held to `bodyLimit`; or the answer that refuses it.
std::variant<ApiCall, Response> ApiCallOf(const Request& request, size_t bodyLimit);

/// The store's answer to a call, or 500 when it failed.
Response ApiAnswer(const Request& request, const std::optional<std::string>& answer);

/// Compresses an answer of HTML or JSON with gzip for a client that takes it, when that makes it smaller.
void CompressFor(const Request& request, Response& response);

}  // namespace wl::server

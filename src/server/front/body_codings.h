#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wl::server {

enum class Decoding {
    Whole,
    TooLarge,     ///< larger than the limit once decoded
    Broken,       ///< not a whole stream of its encoding
    Unsupported,  ///< an encoding that the server does not take
};

/// A request's body as it was sent, in its `Content-Encoding` ("gzip", "x-gzip", "deflate", "identity" or
/// none), held to `limit` bytes as it is inflated.
Decoding DecodeBody(std::string_view encoding, std::string_view sent, size_t limit, std::string& body);

/// Whether an `Accept-Encoding` takes gzip: named, or as "*", and not with a quality of 0.
bool AcceptsGzip(std::string_view acceptEncoding);
/// `text` as one gzip stream.
std::string Gzip(std::string_view text);

}  // namespace wl::server

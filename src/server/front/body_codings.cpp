#include "server/front/body_codings.h"

#include <array>
#include <cctype>

#include <zlib.h>

namespace wl::server {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A gzip or zlib stream, held to `limit` as it is inflated.
Decoding Inflate(std::string_view compressed, size_t limit, std::string& body) {
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return Decoding::Broken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::array<char, 16 * 1024> chunk{};
    int status = Z_OK;
    while (status == Z_OK && body.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        body.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in != 0) status = Z_OK;
    }
    inflateEnd(&stream);
    if (body.size() > limit) return Decoding::TooLarge;
    return status == Z_STREAM_END ? Decoding::Whole : Decoding::Broken;
}

}  // namespace

Decoding DecodeBody(std::string_view encoding, std::string_view sent, size_t limit, std::string& body) {
    body.clear();
    const std::string name = Lower(Trimmed(encoding));
    if (name.empty() || name == "identity") {
        if (sent.size() > limit) return Decoding::TooLarge;
        body = sent;
        return Decoding::Whole;
    }
    if (name != "gzip" && name != "x-gzip" && name != "deflate") return Decoding::Unsupported;
    const Decoding decoded = Inflate(sent, limit, body);
    if (decoded != Decoding::Whole) body.clear();
    return decoded;
}

}  // namespace wl::server

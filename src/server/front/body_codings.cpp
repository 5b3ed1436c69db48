/*
 * Decodes request bodies under a size limit, reads which codings a client accepts, and compresses
 * answers. Names of codings are trimmed and lowercased before they are compared. Inflating goes
 * chunk by chunk, so a small body that would expand enormously is stopped soon after it passes the
 * limit.
 */
#include "server/front/body_codings.h"

#include <array>
#include <cctype>

#include <zlib.h>

namespace wl::server {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Without the cast to unsigned char, a byte above 127 could reach tolower as a negative
    // number, which is undefined.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For " gzip " the first letter is at 1 and the last at 4, which gives a length of 4.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A gzip or zlib stream, held to `limit` as it is inflated.
Decoding Inflate(std::string_view compressed, size_t limit, std::string& body) {
    z_stream stream{};
    // Adding 32 to the window bits makes zlib tell a gzip header from a zlib one by itself, so
    // "deflate" needs no branch of its own.
    if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return Decoding::Broken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::array<char, 16 * 1024> chunk{};
    int status = Z_OK;
    // The size is checked between chunks, so the body passes the limit by at most one chunk of 16
    // KiB.
    while (status == Z_OK && body.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        body.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in != 0) status = Z_OK;
    }
    inflateEnd(&stream);
    if (body.size() > limit) return Decoding::TooLarge;
    // A stream that is cut short runs out of input before Z_STREAM_END and counts as broken, as
    // does an empty body.
    return status == Z_STREAM_END ? Decoding::Whole : Decoding::Broken;
}

}  // namespace

Decoding DecodeBody(std::string_view encoding, std::string_view sent, size_t limit, std::string& body) {
    // Inflate appends to the body and measures the limit by its size, so it has to start empty.
    body.clear();
    const std::string name = Lower(Trimmed(encoding));
    if (name.empty() || name == "identity") {
        if (sent.size() > limit) return Decoding::TooLarge;
        body = sent;
        return Decoding::Whole;
    }
    if (name != "gzip" && name != "x-gzip" && name != "deflate") return Decoding::Unsupported;
    const Decoding decoded = Inflate(sent, limit, body);
    // What was inflated before the failure is dropped, so the caller never gets part of a body.
    if (decoded != Decoding::Whole) body.clear();
    return decoded;
}

bool AcceptsGzip(std::string_view acceptEncoding) {
    while (!acceptEncoding.empty()) {
        const size_t comma = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, comma);
        // Drops the item along with its comma; the last item empties the view, which ends the
        // loop.
        acceptEncoding.remove_prefix(comma == std::string_view::npos ? acceptEncoding.size() : comma + 1);
        const size_t semicolon = item.find(';');
        const std::string name = Lower(Trimmed(item.substr(0, semicolon)));
        if (name != "gzip" && name != "x-gzip" && name != "*") continue;
        if (semicolon == std::string_view::npos) return true;
        // "q=0", "q=0.0" and so on refuse it; any other quality takes it.
        const std::string quality = Lower(Trimmed(item.substr(semicolon + 1)));
        if (!quality.starts_with("q=")) return true;
        // The search starts after "q=": "q=0.5" has a 5 and is taken, while "q=0.000" has nothing
        // but zeros and the point, and the loop moves on to the next item.
        if (quality.find_first_not_of("0.", 2) != std::string::npos) return true;
    }
    return false;
}

std::string Gzip(std::string_view text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size that the stream can need, so one call with Z_FINISH is
    // enough; the string is then cut to what was written.
    std::string compressed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}

}  // namespace wl::server

#pragma once

#include <cstddef>
#include <optional>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>

#include "server/front/http_types.h"

namespace wl::server {

/// What one request may make the server hold, as it travels. `whole` bounds the bytes read for it, head,
/// chunk framing, body and trailer together, and so what its parsing holds.
struct RequestLimits {
    size_t head = 16 * 1024;
    /// Once decoded, chunked or inflated.
    size_t body = 64 * 1024;
    /// A compressed body as it travels. Deflate adds 5 bytes to each block that it cannot shrink and gzip
    /// 18 to the whole, so an honest body is never much larger than what it inflates to.
    size_t encodedBody = 68 * 1024;
    size_t whole = 96 * 1024;
    /// Fields in the head and the trailer together. A game's request has about a dozen; each costs the
    /// parser some 60 to 80 bytes besides its own, so that many fields of a few bytes would hold far more
    /// than the bytes read for them.
    size_t fields = 100;
};

/// What the parser holds for each field besides the bytes of its name and value.
inline constexpr size_t kFieldCost = 80;

/// Parses one request from the bytes of a connection as they come, however they are split, and decides
/// what the bytes alone decide: the request, or the answer that refuses it. It knows no socket: the
/// caller reads into `Space` and says how much came.
class RequestReader {
public:
    enum class Step {
        More,     ///< wants more bytes
        Head,     ///< the head is whole, and allows the body; said once, and then it wants more bytes
        Whole,    ///< the request is whole
        Refused,  ///< `Refusal` is the answer
        Gone,     ///< the client closed before its request was whole: nobody to answer
    };

    explicit RequestReader(const RequestLimits& limits = {});

    /// What may still be read for this request: never more than `most`, never past the bound.
    size_t Room(size_t most) const;
    /// Room for `count` bytes, no more than `Room` gave.
    boost::asio::mutable_buffer Space(size_t count);
    /// After `count` bytes were read into the last `Space`.
    Step Took(size_t count);
    /// The client will send nothing more.
    Step Ended();
    /// Goes on after `Step::Head`, with the bytes that came with the head.
    Step Resume() { return Parse(); }

    /// The bytes read for this request so far.
    size_t Read() const { return m_read; }
    /// The bytes that the request holds now, buffer, fields with what the parser keeps for each, and body,
    /// or a little more.
    size_t Holding() const;

    const Request& Get() const { return m_parser.get(); }
    Response TakeRefusal() { return std::move(*m_refusal); }
    /// Whether the client waits for a "100 Continue" before it sends its body.
    bool AwaitsContinue() const;

private:
    Step Parse();
    Step Refuse(http::status status);
    // What a head alone decides.
    Step Judge();

    RequestLimits m_limits;
    http::request_parser<http::string_body> m_parser;
    boost::beast::flat_buffer m_buffer;
    size_t m_read = 0;
    size_t m_fields = 0;
    bool m_judged = false;
    std::optional<Response> m_refusal;
};

/// An answer with no body.
Response EmptyAnswer(http::status status, unsigned version = 11);

/// Whether the body is sent in an encoding other than itself.
bool IsEncoded(const Request& request);

}  // namespace wl::server

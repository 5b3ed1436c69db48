#include "server/front/request_reader.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

namespace wl::server {

namespace beast = boost::beast;

RequestReader::RequestReader(const RequestLimits& limits) : m_limits(limits) {
    m_parser.header_limit(static_cast<uint32_t>(m_limits.head));
    m_parser.body_limit(m_limits.encodedBody);
}

size_t RequestReader::Room(size_t most) const { return std::min(most, m_limits.whole - m_read); }

boost::asio::mutable_buffer RequestReader::Space(size_t count) { return m_buffer.prepare(count); }

RequestReader::Step RequestReader::Took(size_t count) {
    m_buffer.commit(count);
    m_read += count;
    const Step step = Parse();
    // Nothing more may come for it: the bound is its whole room.
    if (step == Step::More && m_read >= m_limits.whole) return Refuse(http::status::payload_too_large);
    return step;
}

RequestReader::Step RequestReader::Ended() {
    if (!m_parser.got_some()) return Step::Gone;
    beast::error_code error;
    m_parser.put_eof(error);
    return error ? Step::Gone : Parse();
}

size_t RequestReader::Holding() const {
    const std::string& body = m_parser.get().body();
    // Whatever was read and is not in the body is in the buffer or the fields, or was framing.
    return m_buffer.capacity() + body.capacity() + (m_read - std::min(m_read, body.size())) +
           m_fields * kFieldCost;
}

bool RequestReader::AwaitsContinue() const {
    return beast::iequals(m_parser.get()[http::field::expect], "100-continue");
}

RequestReader::Step RequestReader::Parse() {
    for (;;) {
        if (m_parser.is_header_done() && !m_judged) {
            m_judged = true;
            if (const Step judged = Judge(); judged != Step::More) return judged;
            if (!m_parser.is_done()) {
                m_parser.eager(true);
                return Step::Head;
            }
        }
        if (m_parser.is_done()) return Step::Whole;
        if (m_buffer.size() == 0) return Step::More;
        beast::error_code error;
        size_t used = 0;
        try {
            used = m_parser.put(m_buffer.data(), error);
        } catch (const std::length_error&) {
            // A field longer than the parser can hold, which the head's limit does not catch in a trailer.
            return Refuse(http::status::bad_request);
        }
        m_buffer.consume(used);
        // The parser takes a head, or a trailer, whole: what it holds for their fields is bounded here,
        // before the request may wait for anything.
        const auto& fields = m_parser.get();
        m_fields = static_cast<size_t>(std::distance(fields.begin(), fields.end()));
        if (m_fields > m_limits.fields) return Refuse(http::status::request_header_fields_too_large);
        if (error == http::error::need_more) return Step::More;
        if (error == http::error::body_limit) return Refuse(http::status::payload_too_large);
        if (error) return Refuse(http::status::bad_request);
    }
}

RequestReader::Step RequestReader::Judge() {
    const Request& request = m_parser.get();
    if (request.method() != http::verb::get && request.method() != http::verb::head &&
        request.method() != http::verb::post) {
        return Refuse(http::status::method_not_allowed);
    }
    if (!IsEncoded(request)) {
        if (m_parser.content_length().value_or(0) > m_limits.body)
            return Refuse(http::status::payload_too_large);
        m_parser.body_limit(m_limits.body);
    }
    return Step::More;
}

RequestReader::Step RequestReader::Refuse(http::status status) {
    const unsigned version = m_parser.is_header_done() ? m_parser.get().version() : 11;
    m_refusal = EmptyAnswer(status, version);
    return Step::Refused;
}

Response EmptyAnswer(http::status status, unsigned version) {
    Response response{status, version};
    response.prepare_payload();
    return response;
}

bool IsEncoded(const Request& request) {
    const auto encoding = request[http::field::content_encoding];
    return !encoding.empty() && !beast::iequals(encoding, "identity");
}

}  // namespace wl::server

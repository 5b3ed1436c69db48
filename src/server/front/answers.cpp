/*
 * Builds the HTTP answers for the site's files and for the API, and turns an API request into the
 * call that the store takes. A request that can't become a call yields the refusing response
 * instead. Compression is a separate last step on a finished response, since it replaces the body
 * and its length.
 */
#include "server/front/answers.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include <boost/beast/core/string.hpp>

#include "base/time_zone.h"
#include "server/front/body_codings.h"
#include "server/front/request_reader.h"
#include "server/front/site_files.h"
#include "server/http_front.h"

namespace wl::server {

Response SiteAnswer(const SiteFiles& site, const Request& request) {
    const std::optional<std::string> path = DecodedPath(request.target());
    const std::optional<std::filesystem::path> file = path ? site.Find(*path) : std::nullopt;
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    // A file that was found but can't be opened is answered like a missing one.
    if (!file || !in) return EmptyAnswer(http::status::not_found, request.version());
    Response response{http::status::ok, request.version()};
    response.set(http::field::content_type, ContentTypeOf(*file));
    response.body().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    response.prepare_payload();
    // Cleared only after prepare_payload has set Content-Length, so a HEAD states the length that
    // a GET would have.
    if (request.method() == http::verb::head) response.body().clear();
    return response;
}

std::variant<ApiCall, Response> ApiCallOf(const Request& request, size_t bodyLimit) {
    ApiCall call;
    // Decoding comes before the path check, so a body that is refused gets its own status even on
    // a path outside the API.
    switch (DecodeBody(request[http::field::content_encoding], request.body(), bodyLimit, call.body)) {
        case Decoding::Whole:
            break;
        case Decoding::TooLarge:
            return EmptyAnswer(http::status::payload_too_large, request.version());
        case Decoding::Broken:
            return EmptyAnswer(http::status::bad_request, request.version());
        case Decoding::Unsupported:
            return EmptyAnswer(http::status::unsupported_media_type, request.version());
    }
    // A form upload is no JSON, whatever it holds.
    if (request[http::field::content_type].starts_with("multipart/form-data")) call.body.clear();
    const std::optional<std::string> path = DecodedPath(request.target());
    if (!path || !path->starts_with(kApiBase)) return EmptyAnswer(http::status::not_found, request.version());
    call.path = path->substr(kApiBase.size());
    // A missing header reads as an empty string, so the call goes on to the store without a
    // session.
    call.session = std::string(request["session"]);
    return call;
}

Response ApiAnswer(const Request& request, const std::optional<std::string>& answer) {
    if (!answer) return EmptyAnswer(http::status::internal_server_error, request.version());
    Response response{http::status::ok, request.version()};
    response.set(http::field::content_type, "application/json");
    // Worked out anew for each answer, so a change to or from summer time shows without a restart.
    response.set(kUtcOffsetHeader, std::to_string(UtcOffset(std::time(nullptr))));
    response.body() = *answer;
    response.prepare_payload();
    return response;
}

void CompressFor(const Request& request, Response& response) {
    const auto type = response[http::field::content_type];
    if (!type.starts_with("text/html") && !type.starts_with("application/json")) return;
    // Whether or not this one is compressed, another client's may be.
    response.set(http::field::vary, "Accept-Encoding");
    // A HEAD answer has an empty body by now and leaves here with its Content-Length untouched.
    if (response.body().empty() || !AcceptsGzip(request[http::field::accept_encoding])) return;
    std::string compressed = Gzip(response.body());
    // Gzip adds a header and a trailer of 18 bytes together, so a very short JSON text would grow.
    if (compressed.size() >= response.body().size()) return;
    response.body() = std::move(compressed);
    response.set(http::field::content_encoding, "gzip");
    // Content-Length still counts the uncompressed text until this sets it again.
    response.prepare_payload();
}

}  // namespace wl::server

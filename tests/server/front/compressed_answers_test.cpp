/*
 * Asks a running server for a page and an API answer under several Accept-Encoding headers and
 * checks whether each comes back gzipped. A table pairs each header with the expected outcome. The
 * page is inflated here with the server's own body decoder and compared with a copy fetched
 * beforehand.
 */
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/files.h"
#include "net/records/account.h"
#include "net/records/json.h"
#include "net/records/request.h"
#include "server/front/body_codings.h"
#include "server/game_server.h"
#include "server/http_front.h"

namespace wl::server {
namespace {

// A null `acceptEncoding` sends no such header. Encoding names match in any case, and a weight of
// 0 refuses gzip.
struct Asked {
    const char* acceptEncoding;
    bool compressed;
};

// What a client that names these encodings is sent, as it travels.
constexpr Asked kAsked[] = {
    {nullptr, false},    {"gzip", true},      {"deflate, GZIP;q=0.5", true}, {"*", true},
    {"gzip;q=0", false}, {"identity", false}, {"br, gzip;q=0.000", false}};

TEST(CompressedAnswers, PagesAndTheApiAreCompressedForAClientThatTakesGzip) {
    const TempFolder data;
    const GameServer server({.dataFolder = data.Path(), .durable = false});
    httplib::Client client("127.0.0.1", server.Port());
    // Otherwise the client would inflate the bodies itself, and there would be no compressed size
    // to compare.
    client.set_decompress(false);
    const std::string signIn = ToJson(api::AccountLogin{"id-ann"});
    const std::string signInPath = std::string(kApiBase) + api::PathOf(api::AccountLogin{});
    const std::string page = client.Get("/chat.html")->body;
    ASSERT_GT(page.size(), 500u);

    for (const Asked& asked : kAsked) {
        SCOPED_TRACE(asked.acceptEncoding ? asked.acceptEncoding : "nothing");
        httplib::Headers headers;
        if (asked.acceptEncoding) headers.emplace("Accept-Encoding", asked.acceptEncoding);
        const httplib::Result html = client.Get("/chat.html", headers);
        const httplib::Result json = client.Post(signInPath, headers, signIn, "application/json");
        for (const httplib::Result* answer : {&html, &json}) {
            ASSERT_TRUE(*answer && (*answer)->status == 200);
            EXPECT_EQ((*answer)->get_header_value("Content-Encoding"), asked.compressed ? "gzip" : "");
            // Expected on uncompressed answers as well, or a cache could hand one client the form
            // meant for another.
            EXPECT_EQ((*answer)->get_header_value("Vary"), "Accept-Encoding");
        }
        std::string inflated = html->body;
        if (asked.compressed) {
            // With the page's own size as the limit, exactly the page gets through; one byte more
            // would be TooLarge.
            ASSERT_EQ(DecodeBody("gzip", html->body, page.size(), inflated), Decoding::Whole);
            EXPECT_LT(html->body.size(), page.size());
        }
        EXPECT_EQ(inflated, page);
    }
    // A picture is not compressed again.
    const httplib::Result picture = client.Get("/drav_event/DRAV_Event.jpg", {{"Accept-Encoding", "gzip"}});
    EXPECT_EQ(picture->get_header_value("Content-Encoding"), "");
}

}  // namespace
}  // namespace wl::server

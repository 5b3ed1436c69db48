/*
 * Sends requests to a local recording server and checks both what arrived there and what the
 * request object reports. A request starts when it is constructed, its result appears after a
 * frame, and destroying it earlier cancels it. The server's answer is set before each request that
 * should get one.
 */
#include "engine/http/http.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/recording_server.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    RecordingServer m_server;
    std::string m_file = m_profile.Path() / "download";
};

TEST_F(HttpTest, APostGoesOutAsGivenAndIsAnsweredInTheNextFrame) {
    m_server.Answer("pong");
    const HttpRequest request(
        {.url = m_server.Url("ping"), .body = "{}", .headers = {{"z", "1"}, {"a", "2"}}});
    // Polling alone must not complete a request; its result becomes visible in a frame.
    Engine::Current().Poll();
    EXPECT_FALSE(request.IsDone());

    Step();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Body(), "pong");
    const auto sent = m_server.Requests().at(0);
    EXPECT_EQ(sent.line, "POST /ping HTTP/1.1");
    // Given headers keep their order, z before a, and Content-Type is added after them.
    EXPECT_THAT(sent.headers, ElementsAre("z: 1", "a: 2", testing::StartsWith("Content-Type")));
    EXPECT_EQ(sent.body, "{}");
}

TEST_F(HttpTest, ADownloadGoesToItsFileAndReportsTheAnnouncedLength) {
    const std::string bytes(700'000, 'x');
    m_server.Answer(bytes);
    const HttpRequest announced({.url = m_server.Url("big"), .saveTo = m_file});
    Step();
    EXPECT_EQ(ReadFile(m_file), bytes);
    // With a target file the bytes go there and the body stays empty.
    EXPECT_EQ(announced.Body(), "");
    EXPECT_EQ(announced.BytesAnnounced(), 700'000);
    EXPECT_EQ(announced.Progress(), 1);

    m_server.AnswerRaw("HTTP/1.1 200 OK\r\n\r\nabc");
    const HttpRequest unannounced(m_server.Url("small"));
    Step();
    EXPECT_EQ(unannounced.BytesReceived(), 3);
    // Without a Content-Length the size is unknown, reported as -1.
    EXPECT_EQ(unannounced.BytesAnnounced(), -1);
}

TEST_F(HttpTest, ABadAnswerIsAnErrorAndLeavesNoFile) {
    // Each answer fails for its own reason: a bad status, 5 of 9 announced bytes, 19 bytes against
    // a limit of 10, a redirect that is not followed, and silence beyond the 1 s stall limit.
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 429 Busy\r\n\r\nlater", "429"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort", "partial"},
        {"HTTP/1.1 200 OK\r\n\r\nmore than ten bytes", "too long"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", "302"},
        {"", "timed out"},
    };
    for (const auto& [answer, error] : cases) {
        m_server.AnswerRaw(answer);
        const HttpRequest request(
            {.url = m_server.Url("x"), .saveTo = m_file, .maxBytes = 10, .stallSeconds = 1});
        Step();
        EXPECT_THAT(request.Error(), HasSubstr(error));
        EXPECT_FALSE(ReadFile(m_file)) << error;
    }
}

TEST_F(HttpTest, UnsafeAndCancelledRequestsAreNeverSent) {
    const HttpRequest local("file:///etc/passwd");
    // The line break in the value would start a second header, so the whole request is refused.
    const HttpRequest forged({.url = m_server.Url("x"), .headers = {{"session", "a\r\nb: c"}}});
    { const HttpRequest cancelled({.url = m_server.Url("x"), .saveTo = m_file}); }
    // The third request was destroyed at its closing brace, before this first frame.
    Step();
    EXPECT_TRUE(local.Failed());
    EXPECT_TRUE(forged.Failed());
    EXPECT_FALSE(ReadFile(m_file));
    EXPECT_TRUE(m_server.Requests().empty());
}

}  // namespace
}  // namespace wl

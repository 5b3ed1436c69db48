#include <mutex>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "base/files.h"
#include "server/game_server.h"
#include "support/stalled_connections.h"

namespace wl::server {
namespace {

/// What the server logs, kept for the test to read.
class KeptLog {
public:
    std::function<void(std::string_view)> Sink() {
        return [this](std::string_view line) {
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        };
    }
    std::vector<std::string> Lines() {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

bool PageAnswered(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(std::chrono::seconds(10));
    const httplib::Result page = client.Get("/chat.html");
    return page && page->status == 200;
}

// A chunked request with an empty body, whose trailer holds one field of that many bytes.
std::string WithTrailerField(size_t size) {
    return fmt::format("GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: {}\r\n\r\n",
                       std::string(size, '0'));
}

TEST(HostileRequests, ATrailerFieldTooLongForTheParserEndsItsConnectionAlone) {
    const TempFolder data;
    KeptLog log;
    const GameServer server({.dataFolder = data.Path(), .durable = false, .log = log.Sink()});
    {
        const SentRequest sent(server.Port(), WithTrailerField(65'534));
        sent.StatusLine();
    }
    EXPECT_TRUE(PageAnswered(server.Port()));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("field value too large"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace wl::server

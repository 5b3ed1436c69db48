/*
 * Drives a running server through its API and through a bare HTTP client, and checks what it does
 * with racing, oversized and oddly encoded requests. Whether a request was carried out is mostly
 * read from the stored account, since a client that is cut off may get no answer at all. The last
 * test starts further servers in a folder of its own, while the fixture's server keeps its port
 * taken.
 */
#include <atomic>
#include <latch>
#include <thread>

#include <httplib.h>
#include <zlib.h>

#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/shop.h"
#include "server/api/api_test.h"
#include "server/game_server.h"

namespace wl::server {
namespace {

constexpr int kRacers = 12;

/// Sends the request from many threads at once, and counts the successes.
template <class Request>
int Race(const TestPlayer& player, const Request& request) {
    std::atomic<int> successes = 0;
    std::latch start(kRacers);
    std::vector<std::jthread> racers;
    for (int i = 0; i < kRacers; ++i) {
        racers.emplace_back([&] {
            start.arrive_and_wait();
            successes += player.Send(request).result == eResult::Success;
        });
    }
    // Destroying the jthreads joins them. Without this the count would be copied for the return
    // before the locals are destroyed, while requests may still be under way.
    racers.clear();
    return successes;
}

/// `text` as one gzip stream, flushed after every `flushEvery` bytes of it.
std::string Gzip(std::string_view text, int level, size_t flushEvery) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers a single pass, not the flushes, so 16 bytes are added for each: 12,002
    // bytes flushed one by one get 192,032 more. `flushEvery` must not be 0.
    std::string compressed(deflateBound(&stream, text.size()) + 16 * text.size() / flushEvery, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    for (size_t at = 0; at < text.size(); at += flushEvery) {
        const std::string_view part = text.substr(at, flushEvery);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
        stream.avail_in = static_cast<uInt>(part.size());
        deflate(&stream, at + flushEvery < text.size() ? Z_SYNC_FLUSH : Z_FINISH);
    }
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}

using ServerSafety = ApiTest;

TEST_F(ServerSafety, RacingRequestsNeitherSpendNorCollectTwice) {
    const int renewal = m_rules.shop.GetItem(20001)->_price1_value;
    // Gold for exactly three renewals, so the other nine racers must be refused. That leaves 0
    // gold for the sum at the end to start from.
    SetBalances(m_ann, 3 * renewal, 1000);
    EXPECT_EQ(Race(m_ann, api::RefreshAll{true}), 3);
    EXPECT_EQ(Race(m_ann, api::ShopBuy{102, 2}), 1);

    const PostVo gold = m_ann.Send(api::PostGetList{}).posts.at(0);
    EXPECT_EQ(Race(m_ann, api::PostReceive{gold.post_sid}), 1);
    Race(m_ann, api::SetMissionComplete{1});
    StartBotMatch(m_ann, "room");
    Race(m_ann, Report("room", ETeam::Red));
    const ResInGameFinish finish = m_ann.Send(Report("room", ETeam::Red));
    EXPECT_EQ(Race(m_ann, api::AdsMatchReceive{finish.finish_sid}), 1);

    // The match's gold counts twice, once for the finish and once for the advert. The counts of
    // the raced reports and mission clears go unchecked, as a second payment would show in these
    // sums.
    EXPECT_EQ(Stored(m_ann).gold, gold.post_value + 2 * finish.blue_gold);
    EXPECT_EQ(Stored(m_ann).gem,
              1000 - m_rules.shop.GetItem(102)->_price2_value + m_rules.missions.GetItem(1)->_reward_value);
    EXPECT_EQ(Stored(m_ann).losses, 1);
}

TEST_F(ServerSafety, ALargeBodyIsCutOffHoweverItIsEncoded) {
    const std::string path = std::string("/qel/api/") + api::AdsShow::kPath;
    const httplib::Headers session{{"session", m_ann.Account().session}};
    // Spaces before the object keep it valid JSON at any length. This one is 65,536 bytes and is
    // accepted; one more space makes `tooLarge`.
    const std::string largest = std::string(64 * 1024 - 2, ' ') + "{}";
    const std::string tooLarge = " " + largest;
    httplib::Client client("127.0.0.1", m_server.Port());

    client.Post(path, session, tooLarge, "application/json");
    const auto inChunks = [&](size_t, httplib::DataSink& sink) {
        sink.write(tooLarge.data(), tooLarge.size());
        sink.done();
        return true;
    };
    client.Post(path, session, inChunks, "application/json");
    client.set_compress(true);
    // Compressed, the body is tiny on the wire, so the refusal must come from its inflated size.
    EXPECT_EQ(client.Post(path, session, tooLarge, "application/json")->status, 413);
    EXPECT_EQ(Stored(m_ann).gold, m_ann.Account().gold);

    client.Post(path, session, largest, "application/json");
    EXPECT_GT(Stored(m_ann).gold, m_ann.Account().gold);
}

TEST_F(ServerSafety, ACompressedBodyMayBeLittleLargerThanWhatItInflatesTo) {
    const std::string path = std::string("/qel/api/") + api::AdsShow::kPath;
    const httplib::Headers gzipped{{"session", m_ann.Account().session}, {"Content-Encoding", "gzip"}};
    httplib::Client client("127.0.0.1", m_server.Port());

    // Flushed after every byte, a few kilobytes of spaces take more room than 64 kB stored as they are.
    const std::string padded = Gzip(std::string(12'000, ' ') + "{}", Z_DEFAULT_COMPRESSION, 1);
    // Above 65,536 bytes as sent, though it inflates to only 12,002, so it is the compressed size
    // that gets it refused.
    ASSERT_GT(padded.size(), 70'000);
    EXPECT_EQ(client.Post(path, gzipped, padded, "application/json")->status, 413);
    EXPECT_EQ(Stored(m_ann).gold, m_ann.Account().gold);

    const std::string largest = std::string(64 * 1024 - 2, ' ') + "{}";
    // One interval covers the whole text, so it is stored in a single pass and comes out slightly
    // larger than 65,536 bytes, which must still pass.
    const httplib::Result stored =
        client.Post(path, gzipped, Gzip(largest, Z_NO_COMPRESSION, largest.size()), "application/json");
    EXPECT_EQ(stored->status, 200);
    EXPECT_GT(Stored(m_ann).gold, m_ann.Account().gold);
}

TEST_F(ServerSafety, EndlessHeadersAreCutOff) {
    httplib::Headers headers;
    // Makes 800,000 bytes of header values. The server may drop the connection before the client
    // has read a 400, so no answer counts as well.
    for (int i = 0; i < 200; ++i) headers.emplace("Padding", std::string(4000, 'x'));
    httplib::Client client("127.0.0.1", m_server.Port());
    const httplib::Result answer = client.Get("/chat.html", headers);
    EXPECT_TRUE(!answer || answer->status == 400);
    EXPECT_EQ(client.Get("/chat.html")->status, 200);
}

TEST_F(ServerSafety, TheSiteServesItsFilesAndNothingOutsideThem) {
    httplib::Client client("127.0.0.1", m_server.Port());
    // Otherwise the client would escape the percent signs, and the encoded dots and slashes would
    // not arrive as written.
    client.set_url_encode(false);
    for (const char* path :
         {"/QEL/maintenance.json", "/store.html", "/chat.html", "//style.css",
          "/galdrin_terms/provision.html", "/galdrin_terms/privacy.html", "/drav_event/index.html",
          "/drav_event/DRAV_Event.jpg", "/drav_event/DRAV_Event_en.jpg", "/drav_event/popup_banner_en.jpg",
          "/drav_event/DRAV_Notice.jpg"}) {
        EXPECT_EQ(client.Get(path)->status, 200) << path;
    }
    for (const char* path : {"/../tables/table_shop.tbl", "/QEL/%2e%2e/..%2ftables/table_shop.tbl", "/QEL",
                             "/chat.html%00.txt"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
    for (const char* range :
         {"bytes=9999999-", "bytes=0-,0-,0-", "bytes=0-1,9999999-99999999", "bytes=-9999999,-1"}) {
        EXPECT_EQ(client.Get("/chat.html", {{"Range", range}})->body, client.Get("/chat.html")->body)
            << range;
    }
    m_server.OverrideSiteFile("QEL/maintenance.json", "{}");
    EXPECT_EQ(client.Get("/QEL/maintenance.json")->body, "{}");
}

TEST_F(ServerSafety, AServerDoesNotStartOnATakenPortOrAnotherVersionsFile) {
    const TempFolder data;
    // The failed start still leaves its database in the folder, and the next step reads that file,
    // so the order matters.
    EXPECT_THROW(GameServer({.dataFolder = data.Path(), .port = m_server.Port(), .durable = false}),
                 std::runtime_error);

    const std::filesystem::path file = data.Path() / "wildlanes.sqlite";
    std::string bytes = ReadFile(file).value();
    constexpr size_t kLastByteOfUserVersion = 63;
    // SQLite keeps the user version big-endian in bytes 60 to 63 of the file, so raising the last
    // byte turns version n into n + 1, unless that byte is 255.
    ++bytes.at(kLastByteOfUserVersion);
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    EXPECT_THAT([&] { GameServer({.dataFolder = data.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("schema version")));
}

}  // namespace
}  // namespace wl::server

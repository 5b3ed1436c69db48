/*
 * Tests the pieces of the HTTP front without a server: path decoding and file lookup, body
 * decoding, the roll that rations connections and request bytes, and the event loops. Most roll
 * tests share a small roll of 3 connections and 100 bytes, so that each step can be added up by
 * hand. A connection leaves the roll's count when it is closed, but the bytes it holds count until
 * they are let go or its slot is destroyed. The tests therefore reset or move out slots to stand
 * for connections that have gone.
 */
#include <deque>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include "base/files.h"
#include "server/front/body_codings.h"
#include "server/front/connection_roll.h"
#include "server/front/event_loops.h"
#include "server/front/site_files.h"

namespace wl::server {
namespace {

TEST(SitePaths, ATargetIsDecodedAndMayNotClimbOutOfTheSite) {
    struct Case {
        std::string_view target;
        std::optional<std::string_view> decoded;
        bool inside;
    };
    // Escapes are decoded once and the query is dropped, while a plus sign and broken escapes stay
    // as they are. A zero byte gives no path at all. What stays inside depends on the depth along
    // the decoded path: `/QEL/../chat.html` goes 1, 0, 1 and is inside, while `/./././..` ends at
    // -1, since single dots do not go down.
    const Case cases[] = {
        {"/chat.html", "/chat.html", true},
        {"/a%20b.html?x=1%2F", "/a b.html", true},
        {"/a+b", "/a+b", true},
        {"/%2e%2e/secret", "/../secret", false},
        {"/QEL/%2e%2e/..%2ftables/x.tbl", "/QEL/../../tables/x.tbl", false},
        {"/QEL/../chat.html", "/QEL/../chat.html", true},
        {"/./././..", "/./././..", false},
        {"/%zz%4", "/%zz%4", true},
        {"/chat.html%00.txt", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::optional<std::string> decoded = DecodedPath(c.target);
        EXPECT_EQ(decoded, c.decoded);
        if (decoded) {
            EXPECT_EQ(StaysInside(*decoded), c.inside);
        }
    }
}

TEST(SitePaths, AFileIsFoundInTheFirstFolderThatHasItAndNowhereOutside) {
    const TempFolder outside;
    const TempFolder first;
    const TempFolder second;
    const std::filesystem::path out = outside.Path() / "secret.txt";
    ASSERT_TRUE(WriteFileAtomically(out, "secret"));
    ASSERT_TRUE(WriteFileAtomically(first.Path() / "page.html", "first"));
    ASSERT_TRUE(WriteFileAtomically(second.Path() / "page.html", "second"));
    ASSERT_TRUE(WriteFileAtomically(second.Path() / "event" / "index.html", "index"));
    // One link leads to a file outside, the other to a folder that the site does serve by its own
    // path. Neither may be followed.
    std::filesystem::create_symlink(out, first.Path() / "link.txt");
    std::filesystem::create_symlink(second.Path() / "event", first.Path() / "inner");
    std::vector<std::string> logged;
    const SiteFiles site({first.Path(), second.Path(), first.Path() / "missing"},
                         [&](std::string_view line) { logged.emplace_back(line); });
    EXPECT_EQ(logged.size(), 1u) << "the missing folder is said once";

    struct Case {
        std::string path;
        std::optional<std::filesystem::path> file;
    };
    // The first folder wins where both have the file. A trailing slash asks for `index.html`, a
    // folder named without it is not found, and a path must begin with a slash.
    const Case cases[] = {
        {"/page.html", first.Path() / "page.html"},
        {"///page.html", first.Path() / "page.html"},
        {"/event/", second.Path() / "event" / "index.html"},
        {"/event", std::nullopt},
        {"page.html", std::nullopt},
        {"/link.txt", std::nullopt},
        {"/inner/index.html", std::nullopt},
        {"/../" + outside.Path().filename().string() + "/secret.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::filesystem::path> found = site.Find(c.path);
        ASSERT_EQ(found.has_value(), c.file.has_value());
        if (found) {
            // Find answers with the canonical path, which differs from the one built here if the
            // temporary folder itself lies behind a link.
            EXPECT_EQ(*found, std::filesystem::canonical(*c.file));
        }
    }
    EXPECT_EQ(ContentTypeOf("a/B.HTML"), "text/html; charset=utf-8");
    EXPECT_EQ(ContentTypeOf("noextension"), "application/octet-stream");
}

// `text` compressed whole, as gzip (`windowBits` + 16) or zlib.
std::string Deflated(std::string_view text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(RequestBodies, ABodyIsDecodedInItsEncodingAndHeldToTheLimit) {
    constexpr size_t kLimit = 1000;
    const std::string json = R"({"limit":10})";
    const std::string full(kLimit, 'x');
    const std::string gzip = Deflated(json, MAX_WBITS + 16);
    struct Case {
        std::string_view what;
        std::string_view encoding;
        std::string sent;
        Decoding decoding;
        std::string body;
    };
    // The limit of 1,000 holds for the decoded bytes: 1,000 pass, 1,001 are too many. Names of
    // encodings are trimmed and match in any case, but a list of them is unsupported. The gzip
    // that is cut short lacks just the length at the end of its trailer: all its text is there,
    // and it is still broken.
    const Case cases[] = {
        {"plain", "", json, Decoding::Whole, json},
        {"identity", "Identity", json, Decoding::Whole, json},
        {"plain at the limit", "", full, Decoding::Whole, full},
        {"plain past the limit", "", full + "x", Decoding::TooLarge, ""},
        {"gzip", "gzip", gzip, Decoding::Whole, json},
        {"x-gzip", " X-GZIP ", gzip, Decoding::Whole, json},
        {"deflate", "deflate", Deflated(json, MAX_WBITS), Decoding::Whole, json},
        {"gzip at the limit", "gzip", Deflated(full, MAX_WBITS + 16), Decoding::Whole, full},
        {"a bomb", "gzip", Deflated(std::string(size_t{10} << 20, '\0'), MAX_WBITS + 16), Decoding::TooLarge,
         ""},
        {"cut short", "gzip", gzip.substr(0, gzip.size() - 4), Decoding::Broken, ""},
        {"not gzip", "gzip", json, Decoding::Broken, ""},
        {"empty gzip", "gzip", "", Decoding::Broken, ""},
        {"another encoding", "br", json, Decoding::Unsupported, ""},
        {"two encodings", "gzip, gzip", gzip, Decoding::Unsupported, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled beforehand, to show that a failure empties the body and that a success replaces
        // what was there.
        std::string body = "left over";
        EXPECT_EQ(DecodeBody(c.encoding, c.sent, kLimit, body), c.decoding);
        EXPECT_EQ(body, c.body);
    }
}

/// A roll whose connections note their closes.
class Roll : public testing::Test {
protected:
    // The roll must have room, or an idle connection to close, as the slot is taken out even if
    // the expectation fails.
    ConnectionRoll::Slot Open(int name) {
        std::optional<ConnectionRoll::Slot> slot = m_roll.Open([this, name] { m_closed.push_back(name); });
        EXPECT_TRUE(slot);
        return std::move(*slot);
    }

    ConnectionRoll m_roll{{.connections = 3, .requestBytes = 100}};
    // Names in the order in which the roll closed them. One that is merely answered No, and has to
    // end itself, is not added.
    std::vector<int> m_closed;
};

TEST_F(Roll, ANewConnectionPastTheCapClosesTheOldestIdleOneOrIsRefused) {
    std::optional<ConnectionRoll::Slot> first(Open(1));
    ASSERT_EQ(first->Hold(10), ConnectionRoll::Held::Yes);
    ConnectionRoll::Slot second = Open(2);
    ConnectionRoll::Slot third = Open(3);
    // The fourth exceeds the cap of 3, so the oldest that is not busy goes, even though it holds
    // 10 bytes.
    ConnectionRoll::Slot fourth = Open(4);
    EXPECT_EQ(m_closed, std::vector<int>{1});
    EXPECT_EQ(first->Hold(1), ConnectionRoll::Held::No) << "a closed one takes no more";
    EXPECT_EQ(first->HoldAtLeast(5), ConnectionRoll::Held::No) << "nor keeps reading into what it holds";
    EXPECT_FALSE(first->OnClose([] {})) << "a closed one that moved is to be closed at once";
    EXPECT_FALSE(first->Busy());
    EXPECT_EQ(m_roll.Open(), 3u);

    ASSERT_TRUE(second.Busy());
    ASSERT_TRUE(fourth.Busy());
    ConnectionRoll::Slot fifth = Open(5);
    EXPECT_EQ(m_closed, (std::vector<int>{1, 3})) << "one being answered is not closed";
    ASSERT_TRUE(fifth.Busy());
    EXPECT_FALSE(m_roll.Open([] {})) << "every open one is being answered";

    // Given back by scope, also the one that was closed.
    first.reset();
    { const ConnectionRoll::Slot gone = std::move(second); }
    // 4 and 5 are left: the first one was taken off the count when it was closed, and must not be
    // subtracted again.
    EXPECT_EQ(m_roll.Open(), 2u);
    EXPECT_TRUE(m_roll.Open([] {}));
}

TEST_F(Roll, PastTheBudgetTheOldestHolderGoesAndItsBytesCountUntilItHasGone) {
    std::optional<ConnectionRoll::Slot> silent(Open(1));
    std::optional<ConnectionRoll::Slot> older(Open(2));
    ConnectionRoll::Slot younger = Open(3);
    ASSERT_EQ(younger.Hold(30), ConnectionRoll::Held::Yes);
    ASSERT_EQ(older->Hold(60), ConnectionRoll::Held::Yes);

    // The older holder goes first, though it began to hold later; the silent one holds nothing.
    EXPECT_EQ(younger.Hold(20), ConnectionRoll::Held::Later);
    // 30 + 60 + 20 is 110, past the 100. Connection 2 is closed, but its 60 count until its slot
    // is destroyed, so the sum stays at 90 and the caller has to ask again.
    EXPECT_EQ(m_closed, std::vector<int>{2});
    EXPECT_EQ(m_roll.HeldBytes(), 90u);
    older.reset();
    EXPECT_EQ(younger.Hold(20), ConnectionRoll::Held::Yes);
    // HoldAtLeast includes what is held already, whereas Hold adds to it: 30 + 20 covers the 40,
    // and nothing is added.
    EXPECT_EQ(younger.HoldAtLeast(40), ConnectionRoll::Held::Yes) << "it holds 50 already";
    EXPECT_EQ(m_roll.HeldBytes(), 50u);

    // The oldest holder that asks for more goes itself.
    EXPECT_EQ(younger.Hold(60), ConnectionRoll::Held::No);
    // 50 + 60 is past the budget, and no older connection holds any bytes. Connection 1 is older,
    // but closing it would free nothing, so it alone stays open.
    EXPECT_EQ(m_roll.Open(), 1u);
    EXPECT_EQ(m_closed, std::vector<int>{2}) << "its own routine ends it";
}

TEST_F(Roll, OneThatWaitsForRoomIsWokenWithItSetAsideOrWhenItIsClosed) {
    std::optional<ConnectionRoll::Slot> older(Open(1));
    std::optional<ConnectionRoll::Slot> younger(Open(2));
    ConnectionRoll::Slot first = Open(3);
    ASSERT_EQ(older->Hold(50), ConnectionRoll::Held::Yes);
    ASSERT_EQ(younger->Hold(40), ConnectionRoll::Held::Yes);
    int woken = 0;
    // With 90 held, 80 more need both holders gone: closing the older alone would still leave 40 +
    // 80.
    EXPECT_EQ(first.HoldAtLeast(80, [&] { ++woken; }), ConnectionRoll::Held::Later);
    EXPECT_EQ(m_closed, (std::vector<int>{1, 2}));

    // What comes free is set aside for the one in line: another may not take it first.
    older.reset();
    EXPECT_EQ(woken, 0) << "not yet room for it";
    ConnectionRoll::Slot second = Open(4);
    EXPECT_EQ(second.Hold(20), ConnectionRoll::Held::Later);
    younger.reset();
    EXPECT_EQ(woken, 1);
    // The room is booked before the woken one asks again, so nobody can take it in between.
    EXPECT_EQ(m_roll.HeldBytes(), 80u);
    EXPECT_EQ(first.HoldAtLeast(80), ConnectionRoll::Held::Yes) << "it has it already";

    // One closed while it waits is told, takes nothing, and holds up nobody behind it.
    int told = 0;
    EXPECT_EQ(second.HoldAtLeast(30, [&] { ++told; }), ConnectionRoll::Held::Later);
    EXPECT_EQ(m_closed, (std::vector<int>{1, 2, 3}));
    ConnectionRoll::Slot third = Open(5);
    int thirdWoken = 0;
    // 80 + 10 would fit, but `second` is ahead in line with its 30.
    EXPECT_EQ(third.HoldAtLeast(10, [&] { ++thirdWoken; }), ConnectionRoll::Held::Later);
    ConnectionRoll::Slot fourth = Open(6);
    ConnectionRoll::Slot fifth = Open(7);
    EXPECT_EQ(m_closed, (std::vector<int>{1, 2, 3, 4})) << "past the cap, the oldest idle one";
    EXPECT_EQ(told, 1);
    EXPECT_EQ(second.HoldAtLeast(30), ConnectionRoll::Held::No);
    { const ConnectionRoll::Slot gone = std::move(first); }
    // With `second` out of the line, nothing is set aside for its 30, and only the 10 of `third`
    // are held.
    EXPECT_EQ(thirdWoken, 1);
    EXPECT_EQ(m_roll.HeldBytes(), 10u);
}

TEST_F(Roll, ASmallRequestWaitsAheadOfLargeOnes) {
    std::optional<ConnectionRoll::Slot> holder(Open(1));
    ConnectionRoll::Slot large = Open(2);
    ConnectionRoll::Slot small = Open(3);
    ASSERT_EQ(holder->Hold(90), ConnectionRoll::Held::Yes);
    // Puts this one behind those not so marked, whatever the order in which they ask.
    large.Large();
    int largeWoken = 0;
    int smallWoken = 0;
    EXPECT_EQ(large.HoldAtLeast(60, [&] { ++largeWoken; }), ConnectionRoll::Held::Later);
    // Once the holder has gone there is room for one of them only, and the small one asked later.
    EXPECT_EQ(small.HoldAtLeast(50, [&] { ++smallWoken; }), ConnectionRoll::Held::Later);
    // All 100 are free now: 50 go to the small one, and 50 + 60 would be too much.
    holder.reset();
    EXPECT_EQ(smallWoken, 1);
    EXPECT_EQ(largeWoken, 0) << "the large one waits for the room that the small one left";
    EXPECT_EQ(m_roll.HeldBytes(), 50u);
}

TEST_F(Roll, LargeRequestsLeaveASixteenthOfTheBudgetToSmallOnes) {
    ConnectionRoll::Slot large = Open(1);
    ConnectionRoll::Slot small = Open(2);
    large.Large();
    ASSERT_EQ(large.Hold(90), ConnectionRoll::Held::Yes);
    // A sixteenth of 100 is about 6, so large ones may hold about 94 together, and 90 + 5 is past
    // that.
    EXPECT_EQ(large.Hold(5), ConnectionRoll::Held::No) << "past its share, and the oldest holder: it goes";
    EXPECT_EQ(small.Hold(10), ConnectionRoll::Held::Yes) << "what is left of the budget is for it";
    EXPECT_TRUE(m_closed.empty());
}

TEST_F(Roll, ASmallRequestTakesItsShareWhileLargeOnesClosedForRoomStillHoldTheRest) {
    // With 160 bytes the sixteenth is exactly 10, and the large ones share the other 150.
    ConnectionRoll roll({.connections = 8, .requestBytes = 160});
    const auto open = [&roll] { return std::move(*roll.Open([] {})); };
    ConnectionRoll::Slot older = open();
    ConnectionRoll::Slot younger = open();
    ConnectionRoll::Slot small = open();
    ConnectionRoll::Slot other = open();
    older.Large();
    younger.Large();
    ASSERT_EQ(older.Hold(80), ConnectionRoll::Held::Yes);
    ASSERT_EQ(younger.Hold(70), ConnectionRoll::Held::Yes);
    // What parsing took past the large ones' share: the older goes, and holds its bytes until it has gone.
    ASSERT_EQ(younger.Has(140), ConnectionRoll::Held::Yes);
    ASSERT_EQ(roll.HeldBytes(), 220u);

    // A tenth of the budget is within the sixteenth kept for small requests: at once, not in line.
    EXPECT_EQ(small.HoldAtLeast(6, [] {}), ConnectionRoll::Held::Yes);
    EXPECT_EQ(small.Has(10), ConnectionRoll::Held::Yes);
    EXPECT_EQ(other.HoldAtLeast(6, [] {}), ConnectionRoll::Held::Later) << "past the small share, it waits";
    EXPECT_EQ(roll.HeldBytes(), 230u);
    // Once large, what it held is no longer in the small share.
    small.Large();
    // The 10 of `small` now count as large, so the small share is empty again and 6 fit into it.
    EXPECT_EQ(other.HoldAtLeast(6), ConnectionRoll::Held::Yes);
}

TEST(RollCalls, ClosesAndWakeUpsAreMadeOnceTheRollHasLetItsLockGo) {
    // Each posts to a thread's queue, which may take time; here, they ask the roll itself, which they could
    // not do from under its lock.
    ConnectionRoll roll({.connections = 2, .requestBytes = 100});
    std::vector<size_t> seen;
    std::optional<ConnectionRoll::Slot> holder = std::move(*roll.Open([&] { seen.push_back(roll.Open()); }));
    ConnectionRoll::Slot waiting = std::move(*roll.Open([] {}));
    ASSERT_EQ(holder->Hold(90), ConnectionRoll::Held::Yes);
    // 90 + 50 is past the budget, so the holder is closed during this call. Its callback counts
    // the open connections and finds only `waiting`.
    EXPECT_EQ(waiting.HoldAtLeast(50, [&] { seen.push_back(roll.HeldBytes()); }),
              ConnectionRoll::Held::Later);
    EXPECT_EQ(seen, std::vector<size_t>{1}) << "the holder's close, with its descriptor no longer counted";
    holder.reset();
    EXPECT_EQ(seen, (std::vector<size_t>{1, 50})) << "the wake-up, with the room set aside";
}

TEST_F(Roll, WhatIsBeingAnsweredIsNotClosedForTheBudget) {
    ConnectionRoll::Slot answered = Open(1);
    ASSERT_EQ(answered.Hold(80), ConnectionRoll::Held::Yes);
    ASSERT_TRUE(answered.Busy());
    ConnectionRoll::Slot asking = Open(2);
    // 80 + 30 is too much and a busy connection may not be closed, so there is nothing to wait
    // for. The asker holds no bytes and is not ended by this No: 20, which fill the budget to
    // exactly 100, are still granted.
    EXPECT_EQ(asking.Hold(30), ConnectionRoll::Held::No);
    EXPECT_TRUE(m_closed.empty());
    EXPECT_EQ(asking.Hold(20), ConnectionRoll::Held::Yes);
}

TEST(RollCalm, ItIsToldOnceWhenAFloodHasGoneAndNotAfterOrdinaryRequests) {
    int calm = 0;
    // A quarter of this budget is 1,600 bytes, a sixty-fourth is 100, and a quarter of the cap is
    // 16 connections.
    ConnectionRoll roll({.connections = 64, .requestBytes = 6'400, .calm = [&] { ++calm; }});
    const auto open = [&roll] { return std::move(*roll.Open([] {})); };
    {
        ConnectionRoll::Slot ordinary = open();
        ASSERT_EQ(ordinary.Hold(1'000), ConnectionRoll::Held::Yes);
    }
    EXPECT_EQ(calm, 0) << "a quarter of the budget was never passed";
    {
        std::deque<ConnectionRoll::Slot> flood;
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(flood.emplace_back(open()).Hold(1'000), ConnectionRoll::Held::Yes);
        // The 4,000 held have passed the 1,600. LetGo gives back this one's bytes while it stays
        // open; after the second pop, 2,000 are left.
        flood.front().LetGo();
        flood.pop_front();
        flood.pop_front();
        EXPECT_EQ(calm, 0) << "what is held is still above a sixty-fourth of the budget";
        flood.back().LetGo();
        flood.front().LetGo();
        EXPECT_EQ(calm, 0) << "a connection still open";
    }
    EXPECT_EQ(calm, 1);
    {
        std::deque<ConnectionRoll::Slot> crowd;
        for (int i = 0; i < 17; ++i) crowd.push_back(open());
    }
    EXPECT_EQ(calm, 2) << "as many connections as a quarter of the cap";
}

TEST_F(Roll, AStopClosesTheIdleAndRefusesNewOnes) {
    ConnectionRoll::Slot idle = Open(1);
    std::optional<ConnectionRoll::Slot> busy(Open(2));
    ASSERT_TRUE(busy->Busy());
    // Ends the answer from another thread, before or during Stop, which is given 10 seconds for
    // busy connections. `answer` is declared after `busy`, so it is joined before that slot is
    // destroyed.
    std::jthread answer([&] { busy.reset(); });
    m_roll.Stop(std::chrono::seconds(10));
    EXPECT_EQ(m_closed, std::vector<int>{1});
    EXPECT_EQ(m_roll.Open(), 0u);
    EXPECT_FALSE(m_roll.Open([] {}));
}

TEST(EventLoops, ConnectionsAreDealtOutInTurnAndEachLoopRunsOnOneThread) {
    EventLoops loops(3);
    std::vector<boost::asio::io_context*> dealt;
    for (int i = 0; i < 6; ++i) dealt.push_back(&loops.Next());
    EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dealt[i], dealt[i + 3]) << "not in turn";
    EXPECT_TRUE(loops.Holds(*dealt.front()));
    boost::asio::io_context other;
    EXPECT_FALSE(loops.Holds(other));

    // Handlers posted from several threads at once: those of one loop all run on its thread, never beside
    // each other, which is what lets a connection do without a strand.
    std::vector<std::jthread> threads;
    loops.Start(threads, [](boost::asio::io_context& loop) { loop.run(); });
    // Nothing in here is atomic or locked. The handlers can share it only because those of one
    // loop run on one thread, which is what the test is about.
    struct Seen {
        std::set<std::thread::id> threads;
        int running = 0;
        bool overlapped = false;
        std::promise<void> done;
    };
    std::vector<Seen> seen(3);
    {
        // The end of this block joins the posters, so the handlers posted after it queue behind
        // the 4 * 300 that each loop was given.
        std::vector<std::jthread> posters;
        for (int poster = 0; poster < 4; ++poster) {
            posters.emplace_back([&] {
                for (int i = 0; i < 300; ++i) {
                    for (size_t loop = 0; loop < 3; ++loop) {
                        boost::asio::post(*dealt[loop], [&seen = seen[loop]] {
                            seen.overlapped = seen.overlapped || seen.running++ > 0;
                            seen.threads.insert(std::this_thread::get_id());
                            --seen.running;
                        });
                    }
                }
            });
        }
    }
    for (size_t loop = 0; loop < 3; ++loop)
        boost::asio::post(*dealt[loop], [&seen = seen[loop]] { seen.done.set_value(); });
    std::set<std::thread::id> all;
    for (Seen& loop : seen) {
        // Waiting for each loop's last handler lets this thread read what the others wrote, and
        // keeps `seen` alive until no handler refers to it.
        loop.done.get_future().wait();
        EXPECT_EQ(loop.threads.size(), 1u);
        EXPECT_FALSE(loop.overlapped);
        all.insert(loop.threads.begin(), loop.threads.end());
    }
    EXPECT_EQ(all.size(), 3u) << "two loops shared a thread";
    // Has to come before the end of the test joins the threads, which return only once their loops
    // stop running.
    loops.Stop();
}

}  // namespace
}  // namespace wl::server

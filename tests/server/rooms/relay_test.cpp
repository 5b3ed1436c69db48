/*
 * Runs a relay on the local machine and checks, through peers that speak its wire protocol, who
 * may do what in a room, how much of one sender's traffic gets through and when an absent player
 * is given up. The fixtures put a master and a guest into the room "arena"; a test sends from one
 * and reads what reached the other through his inbox. The budget fixtures differ from one another
 * in the limits they hand to their common base. The last test needs no relay: it damages encoded
 * bytes and decodes them directly.
 */
#include "server/rooms/relay.h"

#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "protocol/transport.h"
#include "support/driven_budgets.h"
#include "support/room_peer.h"

namespace wl::server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::IsEmpty;

class RelayTest : public testing::Test {
protected:
    // The room has to exist before the guest can join it. What the master received because of that
    // join is cleared, so that a test may claim his inbox is empty.
    RelayTest() {
        m_master.CreateRoom("arena");
        m_guest.JoinRoom("arena");
        m_master.Inbox().clear();
    }

    // Its cases send faster than a player would, and are not about the budgets.
    Relay m_relay{{.maxRooms = 2, .budgets = DrivenRoomBudgets()}};
    // The peers stand after the relay because members are built in the order declared and these
    // need its port. They are also destroyed before it.
    RoomPeer m_master{m_relay.Port()};
    RoomPeer m_guest{m_relay.Port()};
};

TEST_F(RelayTest, RefusesWhatDoesNotFit) {
    // The fixture's relay already holds this port, so a second one must fail in its constructor.
    EXPECT_THROW(Relay({.port = m_relay.Port()}), std::runtime_error);

    // One peer makes all these attempts. "arena" already holds its two players, the names are
    // empty or 65 characters long, and a room for 0 players makes no sense. That "second" then
    // succeeds shows that a refusal leaves the peer connected and able to try again.
    RoomPeer late(m_relay.Port());
    EXPECT_FALSE(late.JoinRoom("arena"));
    EXPECT_FALSE(late.CreateRoom(""));
    EXPECT_FALSE(late.CreateRoom(std::string(65, 'x')));
    EXPECT_FALSE(late.CreateRoom("second", 0));
    EXPECT_TRUE(late.CreateRoom("second"));

    RoomPeer stranger(m_relay.Port(), "", std::string(65, 'x'));
    EXPECT_TRUE(stranger.IsDropped()) << "a user's secret is as long as a name at most";

    // With "arena" and "second" open, the limit of two rooms is reached, so "third" could not be
    // added in any case. The list is what tells this peer apart: it comes back empty although two
    // rooms exist.
    RoomPeer newer(m_relay.Port(), "0.2");
    EXPECT_FALSE(newer.JoinRoom("second"));
    EXPECT_FALSE(newer.CreateRoom("third"));
    newer.Send(wire::JoinLobby{});
    EXPECT_THAT(newer.Take<wire::RoomList>().at(0).rooms, IsEmpty());
    EXPECT_EQ(m_relay.PlayerCount("arena"), 2);
}

TEST_F(RelayTest, OnlyTheControllerCreatesMovesAndDestroys) {
    const int unit = m_master.CreateRoomObject("Unit");
    const int avatar = m_master.CreateOwnObject("Avatar");
    m_guest.CreateRoomObject("Unit");
    // Two forged messages: a number just past the master's unit that names the guest as owner, and
    // a number from block 2 that names the master. Neither may reach the master.
    m_guest.Send(wire::Create{.view = unit + 5, .owner = m_guest.Player()});
    m_guest.Send(wire::Create{.view = 2 * wire::kViewBlock + 9, .owner = m_master.Player()});
    // A room object, the master's own object and view 1, which this test did not create. The
    // single check after the loop covers everything the guest sent above as well.
    for (const int view : {unit, avatar, 1}) {
        m_guest.Move(view, Vec3(1));
        m_guest.Destroy(view);
    }
    EXPECT_THAT(m_master.Inbox(), IsEmpty());
}

TEST_F(RelayTest, APlayerCannotUseUpTheRoomsObjects) {
    // The guest sends three more than he is allowed, and the master must see exactly the allowed
    // number. The unit created afterwards shows that the room still has numbers left for its
    // master.
    const auto limit = static_cast<std::size_t>(wire::MaxObjectsOf(m_guest.Player()));
    for (std::size_t i = 0; i < limit + 3; ++i) m_guest.CreateOwnObject("Avatar");
    m_master.CreateRoomObject("Unit");
    EXPECT_EQ(m_master.Take<wire::Create>().size(), limit);
    EXPECT_EQ(m_guest.Take<wire::Create>().size(), 1u);
}

TEST_F(RelayTest, NonsenseCostsOnlyTheSenderHisConnection) {
    const std::string call = wire::Encode(wire::Call{1, "Hit"});
    // Besides plain garbage there are near misses: a sound call with one byte too many or one too
    // few, and a call whose name alone is as long as a whole message may be, so that its encoding
    // exceeds the limit. The last two are well formed but not a player's to send from inside a
    // room.
    const std::string nonsense[] = {
        "",
        "hello",
        call + '\0',
        call.substr(0, call.size() - 1),
        "\x92\x63\x90",
        "\xdd\xff\xff\xff\xff"s,
        std::string(1000, '\x91'),
        wire::Encode(wire::Call{1, std::string(wire::kMaxMessageBytes, 'x')}),
        wire::Encode(wire::PlayerLeft{1, 2}),
        wire::Encode(wire::Hello{}),
    };
    for (const std::string& bytes : nonsense) {
        // A new peer is needed for each entry, as the one before was dropped. The room goes with
        // its only player, which also frees the second of the two places for the next round.
        RoomPeer vandal(m_relay.Port());
        ASSERT_TRUE(vandal.CreateRoom("shed"));
        vandal.SendBytes(bytes);
        EXPECT_TRUE(vandal.IsDropped()) << testing::PrintToString(bytes);
        EXPECT_FALSE(m_relay.RoomExists("shed"));
    }
    m_guest.Call(1, "Hit");
    EXPECT_EQ(m_master.Take<wire::Call>().at(0).sender, m_guest.Player());
}

/// A relay whose log a test can read.
class BudgetTest : public testing::Test {
protected:
    // WithLog runs while m_relay is being built, before this body. The room has three places, so
    // that a test can bring in another player beside the guest.
    explicit BudgetTest(RelayDef def = {}) : m_relay(WithLog(std::move(def))) {
        m_master.CreateRoom("arena", 3);
        m_guest.JoinRoom("arena");
        m_master.Inbox().clear();
    }

    /// The numbers that the calls carry, in the order received.
    static std::vector<int> Numbers(const std::vector<wire::Call>& calls) {
        std::vector<int> numbers;
        // Both steps throw on a call without arguments or with a first argument that is not an
        // int, which fails the test instead of skewing the numbers.
        for (const wire::Call& call : calls) numbers.push_back(std::get<int>(call.arguments.at(0)));
        return numbers;
    }
    // One argument list per call: Counting(1000, 3) gives {1000}, {1001}, {1002}, so a gap or a
    // swap among the calls received can be seen.
    static std::vector<NetValues> Counting(int from, int count) {
        std::vector<NetValues> arguments;
        for (int i = from; i < from + count; ++i) arguments.push_back({i});
        return arguments;
    }
    // Counts lines that contain the text, not occurrences within a line. The lock is the one the
    // log callback takes, since the relay may write while the test reads.
    int CountLogged(std::string_view text) {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::ranges::count_if(
            m_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    RelayDef WithLog(RelayDef def) {
        def.log = [this](std::string_view line) {
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        };
        return def;
    }

    // Declared before m_relay, whose log callback uses both through this: they exist before the
    // relay can log and outlive it.
    std::mutex m_mutex;
    std::vector<std::string> m_lines;

protected:
    Relay m_relay;
    RoomPeer m_master{m_relay.Port()};
    RoomPeer m_guest{m_relay.Port()};
};

/// Whose calls are held to his budget alone.
class WholeBudgetTest : public BudgetTest {
protected:
    // With no named allowances and the one for other names raised to the size of the whole budget,
    // a call's name cannot stop it before the sender's total does.
    WholeBudgetTest() : BudgetTest({.budgets = {.calls = {}, .otherCalls = RoomBudgets{}.others}}) {}
};

// Twenty thousand calls in about a second, as a game sends them: a burst each frame.
TEST_F(WholeBudgetTest, AFloodReachesTheOthersOnlyAsFarAsTheSendersBudgetInTheOrderSent) {
    constexpr int kFrames = 30;
    // Integer division gives 666, so 19,980 calls are sent in all, numbered without a gap across
    // the frames.
    constexpr int kEachFrame = 20'000 / kFrames;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        m_guest.CallMany(1, "RpcPlayEmoticon", Counting(frame * kEachFrame, kEachFrame));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::vector<int> passed = Numbers(m_master.Take<wire::Call>());

    const MessageBudget budget = RoomBudgets{}.others;
    // A budget can pass its full burst at once and then what it earns over time. With a burst of
    // 10 and 2,000 a second, for example, 5 ms allow at most 10 + 10 = 20.
    EXPECT_LE(std::ssize(passed), budget.burst + budget.perSecond * seconds) << "in " << seconds << " s";
    ASSERT_GE(std::ssize(passed), budget.burst);
    EXPECT_TRUE(std::ranges::is_sorted(passed)) << "the reliable channel keeps its order";
    // The numbers are distinct and sorted from 0, so finding burst - 1 at that index proves that
    // none before it is missing.
    EXPECT_EQ(passed.at(static_cast<std::size_t>(budget.burst) - 1), budget.burst - 1)
        << "the first pass whole";
    EXPECT_EQ(CountLogged("budget"), 1);

    // The master's own calls go on as before, and so do the guest's once he slows down.
    for (int i = 0; i < 300; ++i) m_master.Call(1, "RpcHitted", {i});
    std::vector<int> sent(300);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(Numbers(m_guest.Take<wire::Call>()), sent);
}

/// Whose calls are held to the allowances of their names alone.
class CallBudgetTest : public BudgetTest {
protected:
    // Gives the guest the master's larger total, so that the allowance of the name is what runs
    // out first.
    CallBudgetTest() : BudgetTest({.budgets = {.others = RoomBudgets{}.master}}) {}
};

// Within his budget, each of a guest's calls has an allowance of its own, and a name without one that of the
// rest: a flood of one reaches the master as a trickle, and his other calls still pass.
TEST_F(CallBudgetTest, AFloodOfOneCallIsHeldToThatCallsAllowance) {
    const RoomBudgets defaults;
    std::map<std::string, MessageBudget> budgets(defaults.calls.begin(), defaults.calls.end());
    // Stands for the names without an entry. Note that emplace leaves an existing entry alone, so
    // this relies on the defaults not listing "SetArea".
    budgets.emplace("SetArea", defaults.otherCalls);
    int first = 0;
    for (const auto& [name, budget] : budgets) {
        const auto start = std::chrono::steady_clock::now();
        m_guest.CallMany(1, name, Counting(first, 400));
        const std::vector<int> passed = Numbers(m_master.Take<wire::Call>());
        // Taken after the messages were collected, so that the time in which the allowance
        // refilled while they arrived is counted too.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LE(std::ssize(passed), budget.burst + budget.perSecond * seconds) << name << " in " << seconds;
        EXPECT_GE(std::ssize(passed), budget.burst) << name;
        EXPECT_TRUE(std::ranges::is_sorted(passed)) << name;
        first += 400;
    }
}

TEST_F(BudgetTest, AGuestsCallsAreHeldToTheirNamesAllowancesAndTheMastersAreNot) {
    const MessageBudget emoticons = RoomBudgets{}.OfCall("RpcPlayEmoticon");
    m_guest.CallMany(1, "RpcPlayEmoticon", Counting(0, 400));
    EXPECT_LT(m_master.Take<wire::Call>().size(), 400u);

    // As many cards as must pass whole: no more than their own burst, nor than the total leaves
    // after the emoticons. With a total burst of 60 and 20 for emoticons, 39 would remain. The
    // check below keeps the comparison from passing on two empty lists.
    const int plays = static_cast<int>(std::min(RoomBudgets{}.OfCall("RpcSpawnCard").burst,
                                                RoomBudgets{}.others.burst - emoticons.burst - 1));
    ASSERT_GT(plays, 0);
    m_guest.CallMany(1, "RpcSpawnCard", Counting(1000, plays));
    std::vector<int> sent(static_cast<std::size_t>(plays));
    std::iota(sent.begin(), sent.end(), 1000);
    EXPECT_EQ(Numbers(m_master.Take<wire::Call>()), sent) << "his other calls pass";
    m_master.CallMany(1, "RpcHitted", Counting(0, 1000));
    EXPECT_EQ(m_guest.Take<wire::Call>().size(), 1000u);
}

class SmallBudgetTest : public BudgetTest {
protected:
    // The name's allowance of 300 is far above the total burst of 10, so the total is what binds.
    SmallBudgetTest()
        : BudgetTest({.budgets = {.others = {.perSecond = 2'000, .burst = 10},
                                  .calls = {},
                                  .otherCalls = {.perSecond = 2'000, .burst = 300}}}) {}
};

TEST_F(SmallBudgetTest, ABudgetRefillsAndIsEachPlayersOwn) {
    m_guest.CallMany(1, "Flood", Counting(0, 100));
    const std::vector<int> flood = Numbers(m_master.Take<wire::Call>());
    EXPECT_GE(flood.size(), 10u);
    EXPECT_LT(flood.size(), 100u);

    // At two a millisecond, a call soon passes again.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    int next = 1000;
    // The inbox is read before the first send, so at least one call goes out. Numbers go on from
    // 1000 until one call arrives or the two seconds are over.
    while (m_master.Take<wire::Call>().empty() && std::chrono::steady_clock::now() < deadline) {
        m_guest.Call(1, "Slow", {next++});
    }
    EXPECT_LT(std::chrono::steady_clock::now(), deadline) << "the budget never refilled";

    RoomPeer third(m_relay.Port());
    ASSERT_TRUE(third.JoinRoom("arena"));
    // Drops the notice of the join and any "Slow" call still left, which would otherwise be
    // compared with the third player's ten.
    m_master.Inbox().clear();
    third.CallMany(1, "Own", Counting(0, 10));
    EXPECT_EQ(Numbers(m_master.Take<wire::Call>()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(CountLogged("budget"), 1) << "once for the guest";
}

TEST(Relay, NoticesAPeerThatFallsSilent) {
    const Relay relay({.silenceLimit = 1s});
    // A bare ENet host stands in for a game that hangs. ENet answers its peer only while the host
    // is serviced, and after the flush below nobody services this one.
    const wire::Host host = wire::OpenHost(nullptr, 1);
    const auto address = wire::Resolve("127.0.0.1", relay.Port());
    ENetPeer& frozen = *enet_host_connect(host.get(), &*address, 1, 0);
    ENetEvent event;
    ASSERT_GT(enet_host_service(host.get(), &event, 5000), 0);
    wire::Queue(frozen, wire::Encode(wire::Hello{.user = "frozen"}), true);
    wire::Queue(frozen, wire::Encode(wire::EnterRoom{wire::EnterRoom::Mode::Create, "arena", 2}), true);
    enet_host_flush(host.get());

    RoomPeer guest(relay.Port());
    ASSERT_TRUE(guest.JoinRoom("arena"));
    EXPECT_TRUE(relay.IsInRoom("frozen"));
    const auto deadline = std::chrono::steady_clock::now() + 4s;
    while (relay.PlayerCount("arena") == 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_THAT(guest.Take<wire::PlayerLeft>(), testing::ElementsAre(testing::FieldsAre(1, 2)));
    EXPECT_FALSE(relay.IsInRoom("frozen")) << "a game that died is not playing for ever";
}

// The result page of a shared match leaves its room for one of his own, on a new connection.
TEST(Relay, WhoLeavesASharedRoomIsInARoomUntilHisNextOneOrASilence) {
    const Relay relay({.silenceLimit = 1s});
    const auto waitUntil = [](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 4s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        // Asks once more after the loop, so a condition that comes true just at the deadline still
        // counts.
        return condition();
    };
    // Stays in the room throughout, so that "match" outlives both of ann's visits.
    RoomPeer opponent(relay.Port());
    ASSERT_TRUE(opponent.CreateRoom("match"));
    // Waits until the relay has handled the departure, then returns the time. The connection
    // itself closes when the lambda ends, so the next one is new.
    const auto leaveTheMatch = [&] {
        RoomPeer ann(relay.Port(), {}, "ann");
        EXPECT_TRUE(ann.JoinRoom("match"));
        ann.Leave();
        EXPECT_TRUE(waitUntil([&] { return relay.PlayerCount("match") == 1; }));
        return std::chrono::steady_clock::now();
    };

    leaveTheMatch();
    EXPECT_TRUE(relay.IsInRoom("ann")) << "between the match's room and his own";
    {
        RoomPeer held(relay.Port(), {}, "ann");
        EXPECT_TRUE(relay.IsInRoom("ann")) << "on his way to his own room";
        ASSERT_TRUE(held.CreateRoom("held", 1));
        EXPECT_TRUE(relay.IsInRoom("ann"));
        held.Leave();
        EXPECT_TRUE(waitUntil([&] { return !relay.RoomExists("held"); }));
    }
    EXPECT_FALSE(relay.IsInRoom("ann")) << "a room of one is left when he is done with it";

    const auto left = leaveTheMatch();
    EXPECT_TRUE(waitUntil([&] { return !relay.IsInRoom("ann"); })) << "a game that never came back";
    // The limit is 1 s. The start was noted slightly after the relay saw him leave, hence 100 ms
    // of slack.
    EXPECT_GE(std::chrono::steady_clock::now() - left, 900ms);
}

TEST(Wire, ADamagedMessageIsRefusedOrReadAsAWellFormedOne) {
    const std::vector<wire::Value> data{
        true, -70000, 2.f, "text"s, wire::Point{1, 2.5f, 3}, std::vector<wire::Point>(2)};
    // One value of each of several kinds, among them a negative number and a list, so that damage
    // can hit different encodings.
    const std::string sound = wire::Encode(wire::Create{100001, 1, "Unit", {}, data});
    EXPECT_EQ(std::get<wire::Create>(wire::Decode(sound).value()).data, data);

    // A fixed seed makes the same damage in every run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes = sound;
        for (int hits = 0; hits < 2; ++hits) bytes[random() % bytes.size()] = static_cast<char>(random());
        const auto message = wire::Decode(bytes);
        // Chance may turn the bytes into another valid message. That is accepted if what was read
        // can be encoded and read once more.
        ASSERT_TRUE(!message || wire::Decode(wire::Encode(*message)));
    }
}

}  // namespace
}  // namespace wl::server

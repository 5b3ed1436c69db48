// Whole matches, one after another in the same game: against the league's bots, against every mission's
// script, and against a second client. Each side plays seeded taps until the match ends by itself; every
// match must end, show its result, lead back to the lobby without a word of complaint, and log no error.
// The game's memory must not grow from match to match.
//
// They take minutes and need WILDLANES_SOAK=1.

#include <fstream>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/player/data_manager.h"
#include "core/tables/table_mission.h"
#include "engine/world/world.h"
#include "lobby/mission/page_mission.h"
#include "server/store/rows.h"
#include "support/game_test.h"
#include "support/match_play.h"
#include "support/sign_in.h"
#include "support/soak.h"

namespace wl {
namespace {

constexpr int kMissions = 45;

/// What the kernel counts as this process's resident memory, in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;  // Freed memory waits in quarantine, and checking is slow.
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

enum class Opponent { Mission, LeagueBot, SecondClient };

/// Ann plays Blue; Bob, when he plays, is Red.
class WholeMatchSoak : public GameTest {
protected:
    explicit WholeMatchSoak(std::uint64_t seed = 1) : GameTest({.seed = seed}), m_chance(seed) {}

    void SetUp() override {
        WL_ONLY_WHEN_SOAKING();
        SignIn(*this, "Ann");
        m_bob = &AddPlayer({"--seed", std::to_string(m_chance())});
        SignIn(*m_bob, "Bob");
    }

    /// The mission's key, for a mission.
    void PlayMatch(Opponent opponent, int mission) {
        SCOPED_TRACE(fmt::format("match {} against {}", m_played, Describe(opponent, mission)));
        if (opponent == Opponent::Mission) {
            Tap("OnClickMission");
            WaitUntil([] { return bool(World::FindComponent<PageMission>()); }, 5, "the missions");
            // As a tap on its slot would, whether or not the player has opened it yet.
            World::FindComponent<PageMission>()->OnCallbackMission(mission);
            WaitFor("UIBattleMainMission");
        } else if (opponent == Opponent::LeagueBot) {
            StartBotMatch(*this);
        } else {
            StartMatchBetween(*this, *m_bob);
        }
        ASSERT_FALSE(HasFailure());
        const bool bTwo = opponent == Opponent::SecondClient;
        // The longest match runs to full time and a little beyond; five minutes more would be a hang.
        constexpr int kTurns = 600;
        int turn = 0;
        for (; turn < kTurns && !Ended(*this, bTwo); ++turn) {
            Turn(*this, 1);
            if (bTwo) Turn(*m_bob, -1);
            for (int quarters = 2 + Below(6); quarters > 0; --quarters) {
                if (bTwo) m_bob->Wait(0.25);
                Wait(0.25);
            }
        }
        ASSERT_LT(turn, kTurns) << "the match came to no end";
        fmt::print("match {} against {}: {:.0f} s of play\n", m_played, Describe(opponent, mission),
                   PlayTime(*this));
        ExpectAWayHome(*this);
        if (bTwo) ExpectAWayHome(*m_bob);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
        // Ann is the master, and holds Bob to his hand: he plays by taps, so she has nothing to refuse.
        EXPECT_EQ(LinesLogged("Refused"), std::vector<std::string>{});
        if (bTwo) {
            EXPECT_EQ(m_bob->TakeErrors(), std::vector<std::string>{});
        }
        ++m_played;
    }

    /// Match `index` of all 200: half of them missions, each in turn, the rest bots and Bob.
    void PlayNumber(int index) {
        if (index % 2 == 0) return PlayMatch(Opponent::Mission, 1 + (index / 2) % kMissions);
        PlayMatch(index % 4 == 1 ? Opponent::LeagueBot : Opponent::SecondClient, 0);
    }

    /// Moves Ann's points, and starts her game again, so that the bots come from another league.
    void MoveToLeague(int points) {
        m_server.EditAccount(DataManager::Instance().m_MyInfo.nSID,
                             [=](server::Account& account) { account.points = points; });
        Wait(0.1);
        RestartGame({.seed = m_chance()});
        Load("Loding");
        EnterLobby(*this);
    }

    int Below(int limit) { return static_cast<int>(m_chance() % limit); }

    std::mt19937_64 m_chance;
    RemotePlayer* m_bob = nullptr;
    int m_played = 0;

private:
    static std::string Describe(Opponent opponent, int mission) {
        if (opponent == Opponent::Mission) return fmt::format("mission {}", mission);
        return opponent == Opponent::LeagueBot ? "a bot" : "Bob";
    }

    static bool Ended(Player& player, bool bTwo) {
        return player.Sees("OnClickGoLobby") || (bTwo && player.Sees("PopupMessage"));
    }

    /// A card that the side can pay for, or none, on a random spot of its own half.
    void Turn(Player& player, float home) {
        if (Below(3) == 0) return;
        const auto cards = player.FindAll("OnClickSlot");
        std::vector<Player::Seen> hand;
        for (const auto& card : cards) {
            if (card.path.find("Place") != std::string::npos) hand.push_back(card);
        }
        if (hand.empty()) return;
        player.TapAt(hand[Below(hand.size())].center);
        TapField(player, (Below(9) - 4) * 1.f, home * (1 + Below(9)));
    }

    static void ExpectAWayHome(Player& player) {
        player.WaitFor("OnClickGoLobby", 20);
        player.Wait(1);
        player.Tap("OnClickGoLobby");
        player.WaitUntil([&] { return player.Sees("OnClickReadyMatch"); }, 20, "the lobby");
        player.Wait(0.5);
        // A level gained, and now and then a plea for a review, are shown once the lobby is there.
        for (int i = 0; i < 4; ++i) {
            if (player.Sees("UIPopupLevelUp")) {
                player.Tap("UIPopupLevelUp/OnClickClose");
            } else if (player.Sees("PopupMessage")) {
                const std::string message = player.Text("PopupMessage/description");
                EXPECT_THAT(message, testing::StartsWith("Enjoying Wildlanes?")) << "a complaint";
                player.Tap(player.Sees("PopupMessage/Close") ? "PopupMessage/Close"
                                                             : "PopupMessage/OnClickOK");
            } else {
                break;
            }
            player.Wait(1);
        }
        EXPECT_FALSE(player.Sees("UIPopupLevelUp") || player.Sees("PopupMessage"));
        EXPECT_EQ(player.Missing(), std::vector<std::string>{});
    }
};

/// 200 matches in sixteen games of 12 or 13, two in each of eight leagues. A game of 25 took nearly three
/// minutes on a busy machine, too close to the time limit.
class MatchSoak : public WholeMatchSoak, public testing::WithParamInterface<int> {
protected:
    static constexpr int kMatches = 200;
    static constexpr int kGames = 16;

    MatchSoak() : WholeMatchSoak(100 + GetParam()) {}
};

TEST_P(MatchSoak, ADozenWholeMatchesEndAndLeadHome) {
    constexpr int kLeaguePoints[] = {0, 120, 300, 500, 750, 1100, 1500, 2000};
    MoveToLeague(kLeaguePoints[GetParam() / 2]);
    const int last = (GetParam() + 1) * kMatches / kGames;
    for (int i = GetParam() * kMatches / kGames; i < last && !HasFatalFailure(); ++i) PlayNumber(i);
    fmt::print("{} matches\n", m_played);
}
INSTANTIATE_TEST_SUITE_P(, MatchSoak, testing::Range(0, 16));

TEST_F(WholeMatchSoak, MemoryIsFlatOverFiftyMatches) {
    if (!kMemoryIsMeasurable) GTEST_SKIP() << "the sanitizers keep memory of their own";
    constexpr int kWarmUp = 10;
    constexpr int kMatches = 50;
    long warm = 0;
    std::size_t objects = 0;
    for (int i = 0; i < kMatches && !HasFatalFailure(); ++i) {
        PlayNumber(i);
        if (i + 1 == kWarmUp) {
            warm = ResidentKilobytes();
            objects = World::ObjectCount();
        }
    }
    const long last = ResidentKilobytes();
    fmt::print("{} matches; resident {} kB after {}, {} kB after {}; {} objects then {}\n", m_played, warm,
               kWarmUp, last, kMatches, objects, World::ObjectCount());
    EXPECT_LE(World::ObjectCount(), objects + objects / 20);
    EXPECT_LT(last - warm, 24 * 1024) << "kilobytes gained";
}

}  // namespace
}  // namespace wl

// Two game processes and a server process on the real clock, over a bad line or with one of them killed.

#include <deque>
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/enum_names.h"
#include "flows/bad_line.h"
#include "support/battle_keys.h"
#include "support/match_play.h"
#include "support/server_process.h"
#include "support/sign_in.h"
#include "support/soak.h"

namespace wl {
namespace {

using namespace keys;

class RealTime : public testing::Test {
protected:
    void SetUp() override { WL_ONLY_WHEN_SOAKING(); }

    /// A new player in the lobby, who reaches the room and push services on that port.
    RemotePlayer& AddPlayer(const std::string& name, int udpPort, bool bFreeGuest = true) {
        const std::filesystem::path profile = m_profiles.Path() / name;
        const std::string settings = fmt::format(
            "server = '127.0.0.1:{0}'\nroom_server = '127.0.0.1:{1}'\npush_server = '127.0.0.1:{1}'",
            m_server.Port(), udpPort);
        EXPECT_TRUE(WriteFileAtomically(profile / "settings.toml", settings));
        EXPECT_TRUE(WriteFileAtomically(profile / "preferences.json", R"({"TERMS": 1})"));
        // Most play for themselves at levels and in numbers that no hand allows, which a master takes from a
        // guest for these tests alone.
        std::vector<std::string> options{"--real-time"};
        if (bFreeGuest) options.emplace_back("--free-guest");
        RemotePlayer& player = m_players.emplace_back("", profile, options);
        SignIn(player, name);
        return player;
    }

    /// Returns once the player has his summoner: alone in a room of his own, or in another's.
    static void EnterRoom(Player& player) {
        SeekMatch(player);
        player.WaitUntil([&] { return TeamOf(player) != kNeutral; }, 30, "a room");
    }

    static ETeam TeamOf(Player& player) { return player.Ask("battle")["team"]; }

    static void Play(Player& player, int key, int level, float x, float z) {
        const ETeam team = TeamOf(player);
        player.Do(fmt::format("play {} {} {} {} {}", EnumName(team), key, level, x, team == kBlue ? z : -z));
    }

    /// Puts a giant before the other side's base, which soon ends the match.
    static void Storm(Player& player) { Play(player, kSloth, 1000, 0, -8); }

    static bool SeesOutcome(Player& player) {
        return player.Sees("ef_ui_qel_winFire") || player.Sees("ef_ui_qel_text_lose");
    }

    ServerProcess m_server;

private:
    TempFolder m_profiles;
    std::deque<RemotePlayer> m_players;
};

class BadLineSoak : public RealTime {
protected:
    using Entities = std::map<int, nlohmann::json>;

    static Entities EntitiesByView(Player& player) {
        Entities entities;
        const auto battle = player.Ask("battle");
        for (const auto& entity : battle["entities"]) entities[entity["view"]] = entity;
        return entities;
    }

    static float Distance(const nlohmann::json& first, const nlohmann::json& second) {
        const std::array<float, 3> a = first["position"];
        const std::array<float, 3> b = second["position"];
        return std::hypot(a[0] - b[0], a[2] - b[2]);
    }

    /// How far the guest's copies are from the master's entities, on average.
    static float Lag(Player& master, Player& guest) {
        const Entities copies = EntitiesByView(guest);
        float sum = 0;
        int count = 0;
        for (const auto& [view, entity] : EntitiesByView(master)) {
            if (!copies.contains(view) || entity["state"] != "Patrol") continue;
            sum += Distance(entity, copies.at(view));
            ++count;
        }
        return sum / std::max(count, 1);
    }

    static std::vector<std::string> ShownResult(Player& player) {
        std::vector<std::string> texts;
        for (const std::string side : {"m_Blue", "m_Red"}) {
            for (const char* part : {"Name", "Result", "Coin", "Exp", "LeaguePoint"}) {
                texts.push_back(player.Text(side + part));
            }
        }
        return texts;
    }
};

TEST_F(BadLineSoak, BothPlayersSeeTheSameFightAndTheSameResult) {
    const BadLine line(m_server.Port());
    Player& ann = AddPlayer("Ann", line.Port());
    Player& bob = AddPlayer("Bob", line.Port());
    // Bob sets out as soon as Ann's room stands, or she would be given a bot.
    EnterRoom(ann);
    EnterRoom(bob);
    ann.WaitFor("UIBattleMain");
    bob.WaitFor("UIBattleMain");
    ASSERT_EQ(ann.Text("Red/lbNickname"), "Bob");

    float worstLag = 0;
    for (const int key : {kSquirrel, kFox, kBees, kSloth, kSquirrel, kPangolins, kDragonfly, kAntelope}) {
        Play(ann, key, 0, 3, 7.5f);
        Play(bob, key, 1, key % 2 ? 3 : -3, 7.5f);
        ann.Wait(3);
        worstLag = std::max(worstLag, Lag(ann, bob));
        EXPECT_FALSE(bob.Sees("ConnectBlind"));
    }
    EXPECT_LT(worstLag, 3);
    EXPECT_NEAR(PlayTime(ann), PlayTime(bob), 3);

    Storm(bob);
    bob.WaitUntil([&] { return SeesOutcome(bob); }, 60, "the outcome");
    bob.Wait(2.5);
    Entities copies = EntitiesByView(bob);
    for (const auto& [view, entity] : EntitiesByView(ann)) {
        SCOPED_TRACE(entity.dump() + copies[view].dump());
        ASSERT_FALSE(copies[view].is_null());
        EXPECT_EQ(copies[view]["hp"], entity["hp"]);
        EXPECT_EQ(copies[view]["team"], entity["team"]);
        EXPECT_LT(Distance(copies[view], entity), 0.5f);
    }

    ann.WaitFor("OnClickGoLobby");
    bob.WaitFor("OnClickGoLobby");
    ann.Wait(3);
    EXPECT_EQ(ann.Text("m_RedResult"), "WIN");
    EXPECT_EQ(ShownResult(ann), ShownResult(bob));
    EXPECT_GT(line.LostCount(), 0);
    fmt::print("{} datagrams lost; marching copies lagged by up to {:.2f}\n", line.LostCount(), worstLag);
}

struct Line {
    const char* name;
    BadLineDef def;
};

class GuestOnALineSoak : public BadLineSoak, public testing::WithParamInterface<Line> {
protected:
    /// Where a lane tower stands that Red holds, as this player sees it.
    static std::optional<float> HeldTowerX(Player& player) {
        for (const SeenEntity& entity : EntitiesOn(player)) {
            if (entity.kind == "TowerController" && entity.team == kRed) return entity.position.x;
        }
        return std::nullopt;
    }
};

// The master's leeway for the guest's points, cooldowns and area covers what the line holds up: each card
// again as soon as it lights up, also from a full gauge, levels as soon as they are paid for, and units in
// the patch of a tower that he sees held, so that his plays come as near the master's limits as a player's
// can.
TEST_P(GuestOnALineSoak, WhoPlaysAsFastAsHisHandAllowsIsNeverRefused) {
    const BadLine line(m_server.Port(), GetParam().def);
    Player& ann = AddPlayer("Ann", line.Port(), false);
    Player& bob = AddPlayer("Bob", line.Port(), false);
    EnterRoom(ann);
    EnterRoom(bob);
    ann.WaitFor("UIBattleMain");
    bob.WaitFor("UIBattleMain");

    int taps = 0;
    int raised = 0;
    int byTower = 0;
    for (int round = 0; round < 150 && !SeesOutcome(bob); ++round) {
        // Now and then he lets the gauge fill, where the two counts no longer charge alike.
        if (round % 25 == 0) bob.WaitUntil([&] { return ShownMana(bob) == 10 || SeesOutcome(bob); }, 40);
        if (const auto buttons = bob.FindAll("OnClickLevelUp"); round % 4 == 1 && !buttons.empty()) {
            const int before = ShownMana(bob);
            bob.TapAt(buttons[round % buttons.size()].center);
            raised += ShownMana(bob) < before;
        }
        for (const auto& card : bob.FindAll("OnClickSlot")) {
            if (card.path.find("Place") == std::string::npos) continue;
            bob.TapAt(card.center);
            const std::optional<float> towerX = HeldTowerX(bob);
            if (towerX && taps % 2 == 0) {
                TapField(bob, *towerX > 0 ? 3.f : -3.f, -4);
                ++byTower;
            } else {
                TapField(bob, static_cast<float>(taps % 9 - 4), -8);
            }
            ++taps;
            break;
        }
        bob.Wait(0.4);
    }
    std::vector<std::string> refused;
    const auto logged = ann.Ask("log");
    for (const auto& entry : logged["lines"]) {
        const auto text = entry["text"].get<std::string>();
        if (text.find("Refused") != std::string::npos) refused.push_back(text);
    }
    EXPECT_EQ(refused, std::vector<std::string>());
    EXPECT_GT(taps, 10);
    // Else the margins for levels and for the towers' patches went untried.
    EXPECT_GT(raised, 0);
    EXPECT_GT(byTower, 0);
    fmt::print("{} cards tapped by the guest, {} by his towers, {} levels; {} datagrams lost\n", taps,
               byTower, raised, line.LostCount());
}

using namespace std::chrono_literals;

INSTANTIATE_TEST_SUITE_P(, GuestOnALineSoak,
                         testing::Values(Line{"Usual", {}},
                                         // A slow mobile line. Over lines of a second or more each way, the
                                         // room connection was lost before the match began.
                                         Line{"Slow", {.delay = 700ms, .jitter = 300ms, .loss = 0}}),
                         [](const testing::TestParamInfo<Line>& info) {
                             return std::string(info.param.name);
                         });

enum class Victim { Host, Guest, Server };
enum class Moment { Matching, Banner, Fight, Result };

class KillSoak : public RealTime, public testing::WithParamInterface<std::tuple<Victim, Moment>> {
protected:
    /// Plays up to the moment. During the matching the host is still alone, unless the guest is to die.
    static void PlayUntil(Moment moment, Victim victim, Player& host, Player& guest) {
        EnterRoom(host);
        if (moment == Moment::Matching && victim != Victim::Guest) return;
        EnterRoom(guest);
        if (moment == Moment::Matching) return;
        guest.WaitFor("m_goVS");
        if (moment == Moment::Banner) return;
        host.WaitFor("UIBattleMain");
        guest.WaitFor("UIBattleMain");
        Play(host, kSquirrel, 0, 0, 0);
        Play(guest, kFox, 0, 3, 7.5f);
        host.Wait(3);
        if (moment == Moment::Fight) return;
        Storm(guest);
        guest.WaitUntil([&] { return SeesOutcome(guest); }, 60, "the outcome");
    }

    /// Fights on if there is a fight, and confirms what there is to confirm, until the lobby is free.
    static void ExpectAWayOut(Player& player) {
        bool hasStormed = false;
        bool sawResult = false;
        std::string message;
        const auto step = [&] {
            if (player.Sees("PopupMessage/OnClickOK")) {
                message = player.Text("PopupMessage/description");
                player.Wait(0.5);
                player.Tap("PopupMessage/OnClickOK");
            } else if (player.Sees("OnClickGoLobby")) {
                sawResult = true;
                player.Tap("OnClickGoLobby");
            } else if (!hasStormed && IsInCharge(player)) {
                hasStormed = true;
                StormIfStillOn(player);
            }
            player.Wait(0.4);
            return player.Sees("OnClickReadyMatch") && !player.Sees("PopupMessage");
        };
        player.WaitUntil(step, 12, "the lobby");
        EXPECT_TRUE(sawResult || !message.empty()) << "back in the lobby without a word";
        fmt::print("{} {}\n", sawResult ? "Finished the match." : "Left the match.", message);
    }

    /// A match that was decided before the kill takes no more plays; there is then nothing to fight for.
    static void StormIfStillOn(Player& player) {
        try {
            Storm(player);
        } catch (const std::runtime_error& error) {
            if (!std::string_view(error.what()).ends_with("\"the match is not running\"")) throw;
        }
    }

    /// Its own play would be lost on a master who is dead but not yet missed.
    static bool IsInCharge(Player& player) {
        if (!player.Sees("UIBattleMain")) return false;
        try {
            return player.Ask("battle")["master"].get<bool>();
        } catch (const std::runtime_error&) {
            return false;  // On the real clock, the battle may have closed since it was seen.
        }
    }
};

TEST_P(KillSoak, WhoeverIsLeftFinishesTheMatchOrIsToldWhyNot) {
    const auto [victim, moment] = GetParam();
    RemotePlayer& host = AddPlayer("Ann", m_server.Port());
    RemotePlayer& guest = AddPlayer("Bob", m_server.Port());
    PlayUntil(moment, victim, host, guest);

    if (victim == Victim::Host) host.Kill();
    if (victim == Victim::Guest) guest.Kill();
    if (victim == Victim::Server) m_server.Process().Kill();

    if (victim != Victim::Host) ExpectAWayOut(host);
    if (victim != Victim::Guest) {
        // He comes to a room whose host is dead but not yet missed, or to no server at all.
        if (moment == Moment::Matching) guest.Tap("OnClickReadyMatch");
        ExpectAWayOut(guest);
    }
    if (victim == Victim::Server) {
        // Requests that fail are logged as errors.
        host.TakeErrors();
        guest.TakeErrors();
    }
}

std::string NameOfCase(const testing::TestParamInfo<KillSoak::ParamType>& info) {
    const auto [victim, moment] = info.param;
    return fmt::format("{}During{}", EnumName(victim), EnumName(moment));
}

INSTANTIATE_TEST_SUITE_P(, KillSoak,
                         testing::Combine(testing::Values(Victim::Host, Victim::Guest, Victim::Server),
                                          testing::Values(Moment::Matching, Moment::Banner, Moment::Fight,
                                                          Moment::Result)),
                         NameOfCase);

}  // namespace
}  // namespace wl

// A whole match between two honest clients, through the real server and relay, with the guest's frames at
// another rate and every message late by a seeded part of a second: the master, which holds the guest to
// his hand, takes every play that the guest's HUD makes, so the match runs as it would without its checks.

#include <algorithm>
#include <optional>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle_scene/hand/hand_keeper.h"
#include "core/common/com_type.h"
#include "core/player/data_manager.h"
#include "support/game_test.h"
#include "support/match_play.h"
#include "support/sign_in.h"

namespace wl {
namespace {

constexpr std::uint64_t kSeed = 11;

/// Ann, in this process, makes the room: she is Blue and the master. Bob is Red.
class HonestGuest : public GameTest {
protected:
    HonestGuest() : GameTest({.seed = kSeed}) {}

    struct Outcome {
        std::vector<std::string> census;  ///< Every ten seconds of play.
        std::string result;
    };

    /// One match from the lobby to the result; leaves Ann where she began, and Bob gone.
    Outcome PlayMatch(bool bChecked) {
        HandKeeper::SetFreeHands(!bChecked);
        m_chance.seed(kSeed);
        RemotePlayer& bob = AddPlayer({"--seed", "5", "--fps", "45"});
        SignIn(bob, fmt::format("Bob{}", m_matches++));
        StartMatchBetween(*this, bob);

        Outcome outcome;
        double nextCensus = 0;
        for (int turn = 0; turn < 400 && !Sees("OnClickGoLobby"); ++turn) {
            Turn(*this, 1);
            Turn(bob, -1);
            // Whatever one says reaches the other when he next steps: late by up to the length of a block.
            for (int blocks = 1 + Below(4); blocks > 0; --blocks) {
                const double seconds = 0.25 * (1 + Below(6));
                Wait(seconds);
                bob.Wait(seconds);
            }
            if (Sees("UIBattleMain") && PlayTime(*this) >= nextCensus) {
                outcome.census.push_back(Census());
                nextCensus += 10;
            }
        }
        WaitTogether(*this, bob, [&] { return Sees("OnClickGoLobby") && bob.Sees("OnClickGoLobby"); });
        outcome.result = fmt::format("{} {}", Text("m_BlueResult"), Text("m_RedResult"));
        m_plays = m_bobPlays;
        m_raised = m_bobRaised;
        m_byTower = m_bobByTower;
        bob.Quit();
        Tap("OnClickGoLobby");
        WaitUntil([&] { return Sees("OnClickReadyMatch"); }, 20, "the lobby");
        HandKeeper::SetFreeHands(false);
        return outcome;
    }

    int m_plays = 0;  ///< The cards that Bob tapped in the last match.
    /// What Bob paid for in the last match: levels of unit and of skill cards, and units in the patch of a
    /// lane tower that he held.
    struct {
        int units = 0, skills = 0;
    } m_raised;
    int m_byTower = 0;

private:
    int Below(int limit) { return static_cast<int>(m_chance() % limit); }

    /// A card, if the side can pay for one, on a seeded spot of its own half. Bob now and then raises a card
    /// instead, and plays in the patch of a lane tower that he sees held by his side.
    void Turn(Player& player, float home) {
        if (Below(3) == 0 || !player.Sees("UIBattleMain")) return;
        const bool bBob = home < 0;
        if (bBob && Below(4) == 0) return Raise(player);
        std::vector<Player::Seen> hand;
        for (const auto& card : player.FindAll("OnClickSlot")) {
            if (card.path.find("Place") != std::string::npos) hand.push_back(card);
        }
        if (hand.empty()) return;
        player.TapAt(hand[Below(static_cast<int>(hand.size()))].center);
        const std::optional<float> towerX = bBob ? HeldTowerX(player) : std::nullopt;
        const int before = ShownMana(player);
        if (towerX && Below(2) == 0) {
            TapField(player, *towerX > 0 ? 3.f : -3.f, -4);
            m_bobByTower += ShownMana(player) < before;
        } else {
            TapField(player, static_cast<float>(Below(9) - 4), home * static_cast<float>(7 + Below(4)));
        }
        if (bBob) ++m_bobPlays;
    }

    /// A level for one of the cards whose button shows, paid for through the HUD: the minion card's, a unit
    /// card's or, on every other chance that it shows, the skill card's.
    void Raise(Player& player) {
        const std::string skillPlace = fmt::format("Place{}/", 1 + ComType::MAX_UNIT_SLOT);
        std::vector<Player::Seen> buttons = player.FindAll("OnClickLevelUp");
        const auto isSkill = [&](const Player::Seen& seen) {
            return seen.path.find(skillPlace) != std::string::npos;
        };
        const auto skill = std::ranges::find_if(buttons, isSkill);
        if (skill != buttons.end() && Below(2) == 0) buttons = std::vector<Player::Seen>{*skill};
        if (buttons.empty()) return;
        const Player::Seen& button = buttons[Below(static_cast<int>(buttons.size()))];
        const int before = ShownMana(player);
        player.TapAt(button.center);
        if (ShownMana(player) >= before) return;
        if (isSkill(button)) ++m_bobRaised.skills;
        if (button.path.find("Place0/") == std::string::npos && !isSkill(button)) ++m_bobRaised.units;
    }

    /// Where a lane tower stands that Red holds, as this player sees it.
    static std::optional<float> HeldTowerX(Player& player) {
        for (const SeenEntity& entity : EntitiesOn(player)) {
            if (entity.kind == "TowerController" && entity.team == ETeam::Red) return entity.position.x;
        }
        return std::nullopt;
    }

    std::string Census() {
        std::string text;
        for (const SeenEntity& entity : EntitiesOn(*this)) {
            text += fmt::format("{} {} lv{} hp{}; ", entity.key, static_cast<int>(entity.team), entity.level,
                                entity.hp);
        }
        return text;
    }

    std::mt19937_64 m_chance;
    int m_matches = 0;
    int m_bobPlays = 0;
    decltype(m_raised) m_bobRaised;
    int m_bobByTower = 0;
};

TEST_F(HonestGuest, TakesEveryPlayAndEndsTheMatchAsWithoutTheChecks) {
    SignIn(*this, "Ann");
    const Outcome free = PlayMatch(false);
    const int freePlays = m_plays;
    const auto freeRaised = m_raised;
    const int freeByTower = m_byTower;
    RestartGame({.seed = kSeed});
    Load("Loding");
    EnterLobby(*this);
    const Outcome checked = PlayMatch(true);

    EXPECT_FALSE(Logged("Refused")) << "an honest play was refused";
    EXPECT_GT(m_plays - freePlays, 20) << "Bob hardly played";
    ASSERT_EQ(checked.census.size(), free.census.size());
    for (std::size_t i = 0; i < free.census.size(); ++i) {
        EXPECT_EQ(checked.census[i], free.census[i]) << "after " << 10 * i << " s";
    }
    EXPECT_EQ(checked.result, free.result);
    EXPECT_GT(m_raised.units - freeRaised.units, 0) << "Bob raised no unit card";
    EXPECT_GT(m_raised.skills - freeRaised.skills, 0) << "Bob raised no skill card";
    EXPECT_GT(m_byTower - freeByTower, 0) << "Bob played by no tower of his";
    fmt::print("{} cards tapped by the guest, {} unit and {} skill levels, {} by his towers; {}\n",
               m_plays - freePlays, m_raised.units - freeRaised.units, m_raised.skills - freeRaised.skills,
               m_byTower - freeByTower, checked.result);
}

/// What the master holds the guest to is the deck that the server seated him with; the copy of his ready deck
/// that his client holds may be out of date, as when the lent pool was renewed while he was away.
TEST_F(HonestGuest, IsDealtTheDeckThatHeIsSeatedWith) {
    SignIn(*this, "Ann");
    RemotePlayer& bob = AddPlayer({"--seed", "5"});
    SignIn(bob, "Bob");
    CAccount& me = DataManager::Instance().m_MyInfo;
    const auto holds = [](const std::vector<AccountDeckVo>& list, int key) {
        return std::ranges::find(list, key, &AccountDeckVo::deck_key) != list.end();
    };
    int stale = 1001;
    while (holds(me.my_decks, stale) || holds(me.random_decks, stale) || holds(me.ready_decks, stale))
        ++stale;
    ASSERT_LE(stale, 1020);
    const int seated = me.ready_decks.at(0).deck_key;
    me.ready_decks[0].deck_key = stale;

    // Bob makes the room and is the master; Ann plays the first card of her hand.
    StartMatchBetween(bob, *this);
    WaitUntil([&] { return CanPlay(*this, 1); }, 20, "the first card");
    PickCard(*this, 1);
    TapField(*this, 0, -8);
    for (int step = 0; step < 30; ++step) {
        Wait(0.1);
        bob.Wait(0.1);
    }
    const auto red = CreaturesOf(bob, ETeam::Red);
    EXPECT_TRUE(std::ranges::any_of(red, [&](const SeenEntity& unit) { return unit.key == seated; }))
        << "the master made no unit of the card that Ann is seated with";
    const auto logged = bob.Ask("log");
    for (const auto& entry : logged["lines"]) {
        const auto text = entry["text"].get<std::string>();
        EXPECT_EQ(text.find("Refused"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace wl

/*
 * Plays whole matches, against the bot or between two players, and compares the result page with
 * the accounts the server has stored. The fixture signs Ann in; a test then starts a match,
 * usually hands PlayOut a turn to repeat until the result page opens, and reads the page before
 * ReturnToLobby closes it. Attack asks ChooseLaneX for a lane on each call, so it follows the
 * state of the field. Blue is at home at positive z and marches toward negative z, Red the other
 * way round.
 */
#include <nlohmann/json.hpp>

#include "battle/entity/base_tower_controller.h"
#include "battle_scene/result/page_battle_result.h"
#include "core/player/data_manager.h"
#include "core/tables/table_ai_deck.h"
#include "server/store/rows.h"
#include "support/game_test.h"
#include "support/match_play.h"
#include "support/sign_in.h"

namespace wl {
namespace {

/// The lane of the foremost enemy if he has crossed the middle, and else one whose tower is still to be
/// taken.
float ChooseLaneX(const std::vector<SeenEntity>& entities, ETeam team, float home) {
    constexpr int kTowerKey = 5301;
    // With no enemy across and no tower of its own at positive x, the side attacks at 3.
    float x = 3;
    // Multiplying z by `home` makes a side's own half positive for both colours, so an enemy
    // counts from 2 units inside it.
    float deepest = 2;
    for (const SeenEntity& entity : entities) {
        // A tower at positive x that already belongs to the attacker turns the attack to the other
        // lane.
        if (entity.key == kTowerKey && entity.position.x > 0 && entity.team == team) x = -3;
    }
    for (const SeenEntity& entity : entities) {
        // For Red, a Blue unit at z -4 gives 4 and raises `deepest` from 2 to 4; a later one at -3
        // gives 3 and is passed over. This loop runs second so that an intruder overrules the
        // choice made by towers.
        if (entity.team != OpponentOf(team) || entity.position.z * home < deepest) continue;
        deepest = entity.position.z * home;
        x = entity.position.x > 0 ? 3 : -3;
    }
    return x;
}

/// Sends the minions or one of the cheaper units, as far forward as the side may place.
void Attack(Player& player, ETeam team) {
    const float home = team == ETeam::Blue ? 1 : -1;
    const std::vector<Player::Seen> playable = player.FindAll("OnClickSlot");
    // The names stand in order of preference, and the return after the first match limits a call
    // to one card. With none of them on show the turn passes without a tap.
    for (const char* place : {"Place0", "Place4", "Place3", "Place2"}) {
        for (const Player::Seen& card : playable) {
            if (card.path.find(place) == std::string::npos) continue;
            const float x = ChooseLaneX(EntitiesOn(player), team, home);
            player.TapAt(card.center);
            // Blue taps at z 2.5 and then 7.5, Red at -2.5 and -7.5: near the middle first, then
            // further back.
            TapField(player, x, 2.5f * home);
            TapField(player, x, 7.5f * home);
            return;
        }
    }
}

class MatchFlow : public GameTest {
protected:
    MatchFlow() { SignIn(*this, "Ann"); }

    // Reads the account afresh from the server on each call, for the player whose client runs in
    // this process; a copy kept from before a match does not change with it.
    server::Account Stored() { return m_server.StoredAccount(DataManager::Instance().m_MyInfo.nSID); }

    /// The bot gets nothing but Tailwinds beside its minions, so that winning takes no luck.
    static void DisarmTheBot() {
        using Decks = TORVA::TBL::table_ai_deck::Data;
        // Clearing first leaves the deck added below as the only one to draw from, so this goes
        // before the match starts.
        Decks::Clear();
        Decks::Add({101, 109, 109, 109, 109, 109, 1});
    }

    /// Calls `turn` every other second until the result page is open.
    void PlayOut(const std::function<void()>& turn) {
        // At most 160 turns. The 320 seconds outlast a match that goes to full time at 300, and a
        // result page that opens sooner ends the loop.
        for (int second = 0; second < 320 && !World::FindComponent<PageBattleResult>(); second += 2) {
            turn();
            Wait(2);
        }
        Wait(3);
        WaitFor("OnClickGoLobby", 5);
    }

    static std::vector<std::string> ShownResult(Player& player) {
        std::vector<std::string> texts;
        // A std::string and not a char pointer, because `side + part` could not join two pointers.
        for (const std::string side : {"m_Blue", "m_Red"}) {
            for (const char* part : {"Name", "Result", "Coin", "Exp", "LeaguePoint"}) {
                texts.push_back(player.Text(side + part));
            }
        }
        return texts;
    }

    // Comes after the result texts have been read, as it leaves their page.
    void ReturnToLobby() {
        Tap("OnClickGoLobby");
        WaitForScene("Lobby", 1);
        Wait(0.5);
        EXPECT_FALSE(Sees("PopupMessage")) << "the match counts as broken off";
        EXPECT_EQ(Missing(), std::vector<std::string>());
    }
};

TEST_F(MatchFlow, ABotMatchIsWonByTheBase) {
    DisarmTheBot();
    const server::Account before = Stored();
    StartBotMatch(*this);
    // The name is taken from the battle screen now, to be compared with the result page later.
    const std::string bot = Text("Red/lbNickname");
    PlayOut([&] { Attack(*this, ETeam::Blue); });

    EXPECT_EQ(Text("m_BlueResult"), "WIN");
    EXPECT_TRUE(Sees("ef_qel_ui_tower_base"));
    EXPECT_EQ(Text("m_RedName"), bot);
    // A lower bound only: gold beyond the coins shown does not fail this test.
    EXPECT_GE(Stored().gold, before.gold + std::stoi(Text("m_BlueCoin")));
    EXPECT_EQ(Stored().wins, 1);
    ReturnToLobby();
}

TEST_F(MatchFlow, ABotMatchIsDecidedByTheTowersAtFullTime) {
    DisarmTheBot();
    StartBotMatch(*this);
    // The bases exist only once the battle has started. With ten million hit points none falls in
    // time, which leaves the decision to the towers.
    for (const auto& base : World::FindComponents<BaseTowerController>()) {
        base->m_nHP = base->m_nMaxHP = 10'000'000;
    }
    PlayOut([&] { Attack(*this, ETeam::Blue); });

    EXPECT_NEAR(PlayTime(*this), 300, 0.2);
    EXPECT_EQ(Text("m_BlueResult"), "WIN");
    EXPECT_TRUE(Sees("ef_qel_ui_tower_gold"));
    EXPECT_FALSE(Sees("ef_qel_ui_tower_base"));
    EXPECT_EQ(Stored().wins, 1);
    ReturnToLobby();
}

TEST_F(MatchFlow, AtFullTimeTheTowersDecideForBothPlayers) {
    Player& bob = AddPlayer();
    SignIn(bob, "Bob");
    StartMatchBetween(*this, bob);
    PickCard(bob, 1);  // Enough for a tower, but not for a fortress.
    TapField(bob, 3, -7.5f);
    // The two clients take turns at 2 seconds each so that neither runs far ahead, and the loop
    // stops in the last seconds before 300, when the countdown should show.
    while (PlayTime(*this) < 292) {
        bob.Wait(2);
        Wait(2);
    }
    EXPECT_TRUE(bob.Sees("m_goManaUp/Now") && bob.Sees("m_sprCountdown"));

    WaitTogether(*this, bob, [&] { return Sees("OnClickGoLobby") && bob.Sees("OnClickGoLobby"); });
    EXPECT_EQ(Text("m_RedResult"), "WIN");
    EXPECT_EQ(ShownResult(*this), ShownResult(bob));
    EXPECT_TRUE(Sees("ef_qel_ui_tower_gold"));
    EXPECT_FALSE(Sees("ef_qel_ui_tower_base"));
}

TEST_F(MatchFlow, APlayerWhoDoesNothingLoses) {
    StartBotMatch(*this);
    // An empty turn: Ann places nothing, while the bot keeps its ordinary decks.
    PlayOut([] {});
    EXPECT_EQ(Text("m_BlueResult"), "LOSE");
    EXPECT_EQ(Stored().losses, 1);
    ReturnToLobby();

    StartBotMatch(*this);
    Wait(10);
    EXPECT_FALSE(CreaturesOf(*this, ETeam::Red).empty()) << "the next match is as lively as the first";
}

TEST_F(MatchFlow, TwoPlayersAreMatchedPaidOnceAndShownTheSameResult) {
    Player& bob = AddPlayer();
    SignIn(bob, "Bob");
    const server::Account ann = Stored();
    StartMatchBetween(*this, bob);
    EXPECT_EQ(Text("Red/lbNickname"), "Bob");
    EXPECT_EQ(bob.Text("Blue/lbNickname"), "Ann");
    EXPECT_TRUE(bob.Sees("Red/goMine"));

    // Bob waits 2 seconds in his turn and PlayOut then waits 2 for Ann, which keeps both clients
    // in step.
    PlayOut([&] {
        Attack(bob, ETeam::Red);
        bob.Wait(2);
    });
    // PlayOut watches only Ann's client, so Bob's page has to be awaited as well.
    bob.WaitFor("OnClickGoLobby");
    EXPECT_EQ(Text("m_RedResult"), "WIN");
    EXPECT_EQ(ShownResult(*this), ShownResult(bob));

    // Bob signed in right after Ann, so his account has the next sid.
    const server::Account winner = m_server.StoredAccount(ann.sid + 1);
    EXPECT_EQ(winner.wins, 1);
    EXPECT_EQ(winner.points, std::stoi(Text("m_RedLeaguePoint")));
    EXPECT_EQ(Stored().losses, 1);
    // Equality, so that a second payment would fail here.
    EXPECT_EQ(Stored().gold, ann.gold + std::stoi(Text("m_BlueCoin")));
    EXPECT_EQ(DataManager::Instance().m_MyInfo.gold, Stored().gold);
    ReturnToLobby();
}

TEST_F(MatchFlow, EmoticonsShowSideBySideOnBothClients) {
    Player& bob = AddPlayer();
    SignIn(bob, "Bob");
    StartMatchBetween(*this, bob);
    WaitTogether(*this, bob, [&] { return PlayTime(bob) > 0.5f; });
    Tap("OnClickEmoticon", 1);
    bob.Tap("OnClickEmoticon", 4);
    // Ann is Blue and Bob is Red, so each waits for the emoticon that had to come from the other
    // client.
    WaitTogether(
        *this, bob, [&] { return Sees("m_goplayEmoticon/Red") && bob.Sees("m_goplayEmoticon/Blue"); }, 1);

    for (Player* player : {static_cast<Player*>(this), &bob}) {
        EXPECT_TRUE(player->Find("m_goplayEmoticon/Blue/sprIcon").sprite.starts_with("Emoticon_5002_S_"));
        EXPECT_EQ(player->Text("m_goplayEmoticon/Red/lbText"), "Good luck!");
    }
    WaitTogether(
        *this, bob, [&] { return !Sees("m_goplayEmoticon") && !bob.Sees("m_goplayEmoticon"); }, 4);
}

TEST_F(MatchFlow, ACancelledSearchLeavesNoRoomBehind) {
    SeekMatch(*this);
    Wait(1);
    Tap("OnClickMatchCancle");
    WaitForScene("Lobby", 1);

    Player& bob = AddPlayer();
    SignIn(bob, "Bob");
    StartBotMatch(bob);
    // Bob stands on the Blue side, as the one who opens a match does; in a room left over from Ann
    // he would have come second.
    EXPECT_EQ(bob.Text("Blue/lbNickname"), "Bob");
}

TEST_F(MatchFlow, WhenTheMasterIsLostTheOtherPlaysOnToTheEnd) {
    RemotePlayer& bob = AddPlayer();
    SignIn(bob, "Bob");
    // Bob is named first, which makes him Blue and the master; Ann plays Red.
    StartMatchBetween(bob, *this);
    PickCard(bob, 0);
    WaitTogether(*this, bob, [&] { return CreaturesOf(*this, ETeam::Blue).size() == 2; });
    bob.Wait(1.5);
    WaitFor("ConnectBlind", 5);  // His heart has stopped beating.
    bob.Quit();
    // The match can go on only when this client has taken over as master, so the blind is checked
    // after that.
    WaitUntil([&] { return Ask("battle")["master"].get<bool>(); });
    EXPECT_FALSE(Sees("ConnectBlind"));

    const float z = CreaturesOf(*this, ETeam::Blue).at(0).position.z;
    Wait(2);
    // Blue marches toward negative z: a minion seen at 3 must be below 2 two seconds later.
    EXPECT_LT(CreaturesOf(*this, ETeam::Blue).at(0).position.z, z - 1) << "his minions march on";
    PlayOut([&] { Attack(*this, ETeam::Red); });
    EXPECT_EQ(Text("m_RedResult"), "WIN");
    EXPECT_EQ(Stored().wins, 1);
}

}  // namespace
}  // namespace wl

#include "net/api/friends.h"

#include <chrono>

#include <gmock/gmock.h>

#include "battle/entity/summoner_controller.h"
#include "bot/league/bot_ai.h"
#include "engine/services/adverts.h"
#include "flows/lobby_flow.h"
#include "lobby/friends/popup_friend.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"
#include "support/battle_test.h"
#include "support/match_play.h"
#include "support/test_player.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FriendsFlow : public LobbyFlow {
protected:
    /// A game that dies is soon seen to be gone.
    static constexpr std::chrono::milliseconds kSilenceLimit{1500};

    FriendsFlow() : LobbyFlow(TestServerDef{.roomSilenceLimit = kSilenceLimit}) {}

    static constexpr int kAccept = 0;
    static constexpr int kDecline = 1;

    static void OpenTab(Player& player, PopupFriend::Tab tab) {
        if (!player.Sees("PopupFriend")) Press(player, "OnclickFriend");
        Press(player, "OnClickTabs", tab);
    }

    void AskToBeFriends(const std::string& nickname) {
        OpenTab(*this, PopupFriend::kSearch);
        Tap("m_Input");
        Do("type " + nickname);
        Press("OnClickSearch");
        Press("OnClickInvite");
    }

    /// Bob signs in on a client of his own and accepts Ann's request.
    RemotePlayer& BefriendBob() {
        RemotePlayer& bob = AddPlayer();
        SignIn(bob, "Bob");
        AskToBeFriends("Bob");
        EXPECT_EQ(Acknowledge(), "Friend request sent.");
        OpenTab(bob, PopupFriend::kRequests);
        Press(bob, "OnClickRequest", kAccept);
        return bob;
    }

    static void ChooseForFirstFriend(Player& player, PopupFriend::MenuButton button) {
        OpenTab(player, PopupFriend::kFriends);
        Press(player, "UIFriendBar/OnClickSlot");
        Press(player, "OnClickButtonGroup", button - PopupFriend::kBattle);
    }

    void Invite(Player& guest) {
        ChooseForFirstFriend(*this, PopupFriend::kBattle);
        WaitTogether(
            *this, guest, [&] { return guest.Sees("PopupMessage"); }, 5);
        EXPECT_EQ(guest.Text("PopupMessage/description"), "Ann challenges you to a friendly battle!");
    }
};

TEST_F(FriendsFlow, RequestsAreSortedAndAnsweredAndAnOfflineFriendIsNotChallenged) {
    for (const char* name : {"Zoe", "émile", "bob"}) {
        TestPlayer(m_server.Port(), name).Send(api::FriendRequest{.friend_account_sid = Me().nSID});
    }
    AskToBeFriends("Zoe");
    EXPECT_THAT(Acknowledge(), HasSubstr("a request is waiting"));
    EXPECT_TRUE(Sees("m_Friend_New"));

    OpenTab(*this, PopupFriend::kRequests);
    EXPECT_THAT(Texts("m_lbNickname"), ElementsAre("bob", "émile", "Zoe"));
    for (const int answer : {kAccept, kDecline, kAccept}) Press("OnClickRequest", answer);
    EXPECT_TRUE(Sees("m_goNoData"));
    EXPECT_FALSE(Sees("m_Friend_New"));

    ChooseForFirstFriend(*this, PopupFriend::kBattle);
    EXPECT_EQ(Acknowledge(), "Your friend is not online right now.");
    EXPECT_THAT(Texts("m_lbNickname"), ElementsAre("bob", "Zoe"));
}

TEST_F(FriendsFlow, ARefusalLowersTheBlindAndIsLogged) {
    NetManager::Instance().RequestFriendInfo(12345);
    Wait(0.2);
    EXPECT_TRUE(TakeError("OnRecvFriendInfo Error Code:NoFindAccount"));
    EXPECT_FALSE(Sees("Popup"));
}

TEST_F(FriendsFlow, TwoFriendsSeeEachOthersCardsBattleAndPart) {
    Player& bob = BefriendBob();
    ChooseForFirstFriend(*this, PopupFriend::kCard);
    ChooseForFirstFriend(bob, PopupFriend::kCard);
    EXPECT_EQ(Text("PopupMatchDeck/m_nickname"), "Bob");
    EXPECT_EQ(bob.Text("PopupMatchDeck/m_nickname"), "Ann");
    Do("back");

    Invite(bob);
    const Heard<CResCreateBot> botAnswers;
    Wait(15);  // Far longer than a league match waits before it asks for a bot.
    EXPECT_TRUE(botAnswers.events.empty());
    EXPECT_TRUE(Sees("PageMatching/OnClickMatchCancle"));
    bob.Tap("PopupMessage/OnClickOK");
    WaitTogether(*this, bob, [&] { return Sees("UIBattleMain") && bob.Sees("UIBattleMain"); });
    EXPECT_FALSE(World::FindComponent<BotAI>());
    EXPECT_EQ(Text("Red/lbNickname"), "Bob");
    Adverts::SetAvailable(true);
    World::FindComponent<SummonerController>()->FinishGame(ETeam::Blue, ETeam::Blue, ETeam::Neutral,
                                                           ETeam::Neutral);
    WaitTogether(*this, bob, [&] { return Sees("OnClickGoAds") && bob.Sees("OnClickGoLobby"); });
    for (const char* label :
         {"m_BlueName", "m_BlueResult", "m_BlueCoin", "m_RedName", "m_RedResult", "m_RedCoin"}) {
        EXPECT_EQ(bob.Text(label), Text(label)) << label;
    }
    EXPECT_EQ(bob.Text("m_RedName") + " " + bob.Text("m_RedResult"), "Bob LOSE");
    EXPECT_TRUE(bob.Sees("OnClickGoAds"));
    Press(bob, "OnClickGoLobby");
    bob.WaitFor("PageMain");

    const int gold = Me().gold;
    Press("OnClickGoAds");
    WaitUntil([&] { return Me().gold > gold; }, 40);
    Adverts::SetAvailable(false);
    Press("OnClickGoLobby");
    WaitFor("PageMain", 2);
    ExpectTheSameAfterARestart();

    ChooseForFirstFriend(*this, PopupFriend::kRemove);
    OpenTab(*this, PopupFriend::kFriends);
    EXPECT_TRUE(Sees("m_goNoData"));
    OpenTab(bob, PopupFriend::kFriends);
    EXPECT_TRUE(bob.Sees("m_goNoData"));
}

TEST_F(FriendsFlow, AnInvitationWhoseRoomIsGoneLeadsBackToTheLobby) {
    Player& bob = BefriendBob();
    Invite(bob);
    Press("OnClickMatchCancle");
    WaitForScene("Lobby", 1);

    bob.Tap("PopupMessage/OnClickOK");
    bob.WaitUntil([&] { return bob.Sees("PageMain") && !bob.Sees("PopupFriend"); }, 5);
}

TEST_F(FriendsFlow, AChallengeSaysWhyAFriendCannotCome) {
    Player& bob = BefriendBob();
    bob.Do("back");
    Press(bob, "OnclickSystem");
    Press(bob, "OnClickFriend");
    ChooseForFirstFriend(*this, PopupFriend::kBattle);
    EXPECT_EQ(Acknowledge(), "Bob cannot receive invitations right now.");

    Press(bob, "PopupSystem/Close");
    StartBotMatch(bob);
    ChooseForFirstFriend(*this, PopupFriend::kBattle);
    EXPECT_THAT(Acknowledge(), HasSubstr("Bob is in a battle"));
}

// Outside the lobby an invitation is dropped, so the inviter must hear that his friend is busy.
TEST_F(FriendsFlow, AFriendInTheTutorialOrAMissionIsInABattleUntilHeLeavesIt) {
    RemotePlayer& bob = BefriendBob();
    const auto challenge = [this] {
        ChooseForFirstFriend(*this, PopupFriend::kBattle);
        return Acknowledge();
    };
    // Back in the lobby he is invited as ever; the inviter then calls it off.
    const auto invitationReachesHim = [&] {
        Invite(bob);
        Press("OnClickMatchCancle");
        WaitForScene("Lobby", 1);
        bob.Tap("PopupMessage/OnClickOK");
        bob.WaitUntil([&] { return bob.Sees("PageMain") && !bob.Sees("PopupFriend"); }, 5);
    };
    bob.Do("scene Game_tuto");
    bob.WaitFor("m_Step1");
    EXPECT_THAT(challenge(), HasSubstr("Bob is in a battle")) << "reading the greeting";
    bob.Tap("PopupGameTuto/OnClickSkip");
    bob.WaitFor("PageMain");
    invitationReachesHim();

    bob.Do("scene Game_mission 1");
    bob.WaitFor("UIBattleMainMission");
    EXPECT_THAT(challenge(), HasSubstr("Bob is in a battle"));
    // Free units at the bot's gate end the mission in a few seconds.
    for (int i = 0; i < 8; ++i) bob.Do(fmt::format("play 1 1001 3 {} -8.5", i % 2 ? 2 : -2));
    bob.WaitFor("PageMissionResult", 60);
    EXPECT_THAT(challenge(), HasSubstr("Bob is in a battle")) << "reading the mission's result";
    bob.WaitFor("OnClickGoLobby");
    bob.Tap("OnClickGoLobby");
    bob.WaitFor("PageMain");
    invitationReachesHim();

    bob.Do("scene Game_mission 1");
    bob.WaitFor("UIBattleMainMission");
    // The server hears that his game has died once its room and push connections fall silent.
    bob.Kill();
    ASSERT_TRUE(m_server.WaitForSilentClients(2, 10 * kSilenceLimit));
    EXPECT_EQ(challenge(), "Your friend is not online right now.");
}

// Reading a match's result he is still in a battle, though he has left its room: an invitation would reach a
// client that drops it, whether it follows the lobby's check or comes with the friendly room.
TEST_F(FriendsFlow, AFriendReadingAMatchsResultIsInABattleUntilHeClosesIt) {
    RemotePlayer& bob = BefriendBob();
    const Heard<CResGetFriendList> lists;
    OpenTab(*this, PopupFriend::kFriends);
    ASSERT_FALSE(lists.events.empty());
    const std::int64_t bobSid = lists.events.back().data.friends.at(0).friend_account_sid;
    Do("back");

    bob.Do("back");
    StartBotMatch(bob);
    // Free giants at the bot's gate end the match in a few seconds.
    for (int i = 0; i < 8; ++i) bob.Do(fmt::format("play 1 1001 3 {} -8.5", i % 2 ? 2 : -2));
    const auto challenge = [this] {
        ChooseForFirstFriend(*this, PopupFriend::kBattle);
        return Acknowledge();
    };
    // As if the lobby had found him free a moment before he went into that battle.
    const auto challengeWithTheRoom = [&] {
        ClientManager::Instance().ResetFriendlyBattleID(bobSid);
        WaitFor("PopupMessage", 10);
        std::string text = Acknowledge();
        EXPECT_TRUE(TakeError("OnRecvCreateFriendlyRoom Err : GamePlaying"));
        WaitForScene("Lobby", 5);
        return text;
    };
    // The page leaves the match's room for one of his own, a few round trips away: asked at each of his first
    // frames under it, he is in a battle all along.
    constexpr double kFrame = 1.0 / 30;
    for (double waited = 0; !bob.Sees("PageBattleResult"); waited += kFrame) {
        ASSERT_LT(waited, 60) << "no result";
        bob.Wait(kFrame);
    }
    for (int frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(fmt::format("{} frames after the result", frame));
        EXPECT_THAT(challenge(), HasSubstr("Bob is in a battle")) << "asked by the lobby";
        if (frame == 0) {
            EXPECT_THAT(challengeWithTheRoom(), HasSubstr("Bob is in a battle"))
                << "asked with the friendly room";
        }
        bob.Wait(kFrame);
    }
    bob.WaitFor("OnClickGoLobby", 60);
    EXPECT_THAT(challenge(), HasSubstr("Bob is in a battle")) << "asked by the lobby";
    EXPECT_THAT(challengeWithTheRoom(), HasSubstr("Bob is in a battle")) << "asked with the friendly room";

    // Whichever way he leaves the page, the room that it held goes with it.
    bob.Do("scene Lobby");
    bob.WaitFor("PageMain");
    Invite(bob);
    Press("OnClickMatchCancle");
    WaitForScene("Lobby", 1);
    bob.Tap("PopupMessage/OnClickOK");
}

}  // namespace
}  // namespace wl

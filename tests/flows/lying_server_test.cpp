/*
 * Runs each errand of a table against a server whose answers on one path are falsified, then
 * checks that the player can still get out. Endure() makes a new account, arms the proxy, runs the
 * errand and lets the truth return. FindTheLobby() then closes whatever is open until the shop can
 * be entered, or the game has quit. The helper players talk to the server directly, so that their
 * preparations are answered truthfully.
 */
#include <filesystem>

#include "base/enum_names.h"
#include "engine/services/identity.h"
#include "engine/world/application.h"
#include "flows/proxied_test.h"
#include "net/api/mission.h"
#include "net/api/shop.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"
#include "net/records/friends.h"
#include "net/records/match.h"
#include "support/lies.h"
#include "support/match_play.h"
#include "support/room_peer.h"
#include "support/soak.h"
#include "support/test_player.h"

namespace wl {
namespace {

/// Something that a player does, and the endpoint whose answer he then waits for.
struct Errand {
    const char* name;
    const char* path;
    // A plain function pointer, so the lambdas in the table cannot capture. Naming the class here
    // also declares it ahead of its definition.
    void (*run)(class LyingServer& game);
};

/// Whatever one endpoint answers, no call is abandoned, and the buttons on screen lead back to a lobby that
/// works, or out of the game.
class LyingServer : public ProxiedTest, public testing::WithParamInterface<Errand> {
public:
    /// Taps it if it is there to be tapped.
    bool Try(std::string_view widget, std::size_t index = 0) {
        // The index counts from zero, so index 1 needs at least two such widgets. An absent widget
        // is no failure, because a lie may have kept it from appearing.
        if (FindAll(widget).size() <= index) return false;
        Tap(widget, index);
        Wait(0.4);
        return true;
    }
    void TryAll(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) Try(widget);
    }
    /// Lets at most that many seconds pass.
    bool Await(std::string_view widget, int seconds) {
        // A message popup ends the wait early, since what was awaited may then not come. The
        // caller learns from the result whether it did.
        for (; seconds > 0 && !Sees(widget) && !Sees("PopupMessage"); --seconds) Wait(1);
        return Sees(widget);
    }

    void SignInAgain() { Load("Loding"); }

    void ChooseAName() {
        // Clearing the stored name makes the next sign-in ask for one. The session id in the new
        // name keeps it apart from those of other rounds.
        m_server.EditAccount(m_sid,
                             [](server::Account& account) { account.nickname = account.name_key = ""; });
        SignInAgain();
        EnterNickname(*this, "Ann" + std::to_string(m_sid));
    }

    void VisitRankings() {
        // Moves the server on by 15 days, 1,296,000 seconds, before the lobby loads. The ranking,
        // last season and match log errands all share this walk, so it has to reach all three
        // paths.
        m_server.AdvanceDate(15 * 24 * 3600);
        Load("Lobby");
        Wait(0.2);
        Try("OnClickRanking");
        for (const char* tab : {"OnClickRaking", "OnClickRankMine", "OnClickMatchLog"}) {
            TryAll({tab, "UIRankBar/OnClickSlot", "UIMatchLog/OnClickSlot", "OnClickOpenDeck"});
            // Closed here so that the next tab starts from the ranking page again.
            if (Sees("PopupMatchDeck")) Do("back");
        }
    }

    void OpenFriends(int tab) {
        Try("OnclickFriend");
        if (tab != 0) Try("OnClickTabs", tab);
    }
    void ChooseForAFriend(int button) {
        OpenFriends(0);
        Try("UIFriendBar/OnClickSlot");
        Try("OnClickButtonGroup", button);
    }
    void SearchAndInvite() {
        OpenFriends(2);
        Try("m_Input");
        Do("type Dan");
        TryAll({"OnClickSearch", "OnClickInvite"});
    }

    void Buy() { Raise(CEventShopBuy(PriceType::Gem, 102)); }
    using ProxiedTest::WinTheFirstMission;

    void FightABot() {
        // Gives up quietly when no battle begins, as a lie about creating the room or the bot can
        // cause. Endure() still checks that there is a way back.
        if (!Try("OnClickReadyMatch") || !Await("UIBattleMain", 20)) return;
        TryAll({"Place1/OnClickSlot", "OnClickEmoticon"});
        TapField(*this, 3, 7.5f);
        // Ends the battle at once instead of playing it out, which sends the game on to report the
        // result.
        Raise(CEventFinishGame(ETeam::Blue, ETeam::Blue));
        Await("OnClickGoLobby", 20);
    }

    void TakeTheAdvertBonus() {
        FightABot();
        // The match id comes from the server's own record, so the request does not depend on what
        // the client was told.
        ReqAdsMatchReceive({.finish_sid = m_server.StoredAccount(m_sid).current_match}).SendRequest();
    }

    /// Bob waits in a room, and leaves it when she has come.
    void JoinBob() {
        const std::string room = "room of " + std::to_string(m_sid);
        // The room has to be open, and the match registered under its name, before the game starts
        // looking for an opponent.
        RoomPeer host(m_server.Port(), ComType::TOLVAN_VERSION);
        ASSERT_TRUE(host.CreateRoom(room));
        m_bob.Send(api::InGameCreate{room});
        Try("OnClickReadyMatch");
        // Time for the game to find the room and join it before Bob cancels and leaves.
        Wait(4);
        m_bob.Send(api::InGameCancel{room});
        host.Leave();
    }

    void InviteCat() { ClientManager::Instance().ResetFriendlyBattleID(m_cat.Sid()); }
    void ChallengeCat() { NetManager::Instance().RequestFriendCheck(m_cat.Sid()); }

protected:
    void TearDown() override {}  // Sprites named by a liar may well be missing.

    // One round: a fresh account, one kind of lie on the errand's path, and the way back. The seed
    // is passed to Tell() and named in the trace, so that a failing round can be repeated.
    void Endure(Lie lie, unsigned seed = 0) {
        SCOPED_TRACE(EnumName(lie) + " " + std::to_string(seed));
        BeginAnew();
        m_proxy.Meddle(GetParam().path, [=](const std::string& truth) { return Tell(lie, truth, seed); });
        GetParam().run(*this);
        Wait(4);  // Long enough for three attempts.
        // Without a single falsified answer the errand never reached its endpoint, and the round
        // would prove nothing.
        EXPECT_GT(m_proxy.Meddled(), 0);
        // From here on the server is honest again, so only what the client has already taken in
        // can still get in its way.
        m_proxy.StopMeddling();

        // False means either that the game has quit, which is allowed, or that it is stuck, which
        // has already been recorded as a failure.
        if (FindTheLobby()) UseWhatWasLearnt();
        // Refusals reported in either of these two forms are expected after a lie. Any other
        // logged error fails the round.
        for (const std::string& error : TakeErrors()) {
            EXPECT_THAT(error, testing::ContainsRegex("Error Code:|Room Err : ")) << "is not a mere refusal";
        }
    }

private:
    /// A new account with a friend, a friend request and a match behind it.
    void BeginAnew() {
        m_proxy.StopMeddling();
        // Has to go before the restart, so that the game comes up under a new device id and the
        // sign-in below gets a new account.
        std::filesystem::remove(m_profile.Path() / "device-id");
        RestartGame();
        UseProxy();
        TestPlayer me(m_server.Port());
        m_sid = me.SignIn(DeviceId()).account_sid;
        const std::string name = "Ann" + std::to_string(m_sid);
        me.Send(api::CheckNickname{name});
        // The player's name doubles as the room's name, and all the match requests must use the
        // same one.
        me.Send(api::InGameCreate{name});
        me.Send(api::CreateBot{name});
        me.Send(api::InGameFinish{name});
        me.Send(api::SetMissionComplete{2});
        m_bob.Send(api::FriendRequest{m_sid});
        // Cat's request is accepted just below, while Bob's stays open. That leaves one friend to
        // choose and one request to answer.
        m_cat.Send(api::FriendRequest{m_sid});
        me.Send(api::FriendAgree{m_cat.Sid()});
        // The helper has signed in under the game's own device id, so the game starts over from
        // the sign-in and picks up the prepared account.
        Load("Loding");
        EnterLobby(*this);
    }

    /// As a player would who closes whatever he can. False when that has ended the game.
    bool FindTheLobby() {
        // Waiting counts as a move too, so a screen that stays blocked also ends the search after
        // forty rounds.
        for (int move = 0; move < 40; ++move) {
            if (Application::IsQuitting()) return false;
            if (Sees("ConnectBlind") || Sees("PopupNetworkLoding")) {
                Wait(1);
            } else if (!MakeAMove()) {
                // Reached when nothing is left to close. Seeing the lobby is not enough: the shop
                // page must really open.
                if (Try("OnClickShop") && Sees("PageShop")) return true;
                Wait(1);
            }
        }
        Shot("stuck");
        ADD_FAILURE() << "there is no way out of " << Scene();
        return false;
    }

    // Makes one move, taking what covers the screen first. True means that something was done and
    // the caller should look again; false means that nothing was found to close.
    bool MakeAMove() {
        if (Try("PopupMessage/Close")) return true;
        if (Sees("PopupNickname")) {
            EnterNickname(*this, "x");
        } else if (Sees("UIBattleMain") && !Sees("PageBattleResult")) {
            // A battle without its result page is ended by hand, and the wait leaves time for that
            // page to appear.
            Raise(CEventFinishGame(ETeam::Blue, ETeam::Blue));
            Wait(7);
        } else if (Scene() == "Lobby" && Sees("Popup")) {
            Do("back");
        } else {
            // The first button found is the only one tapped, as the others are not tried after a
            // success.
            return Try("OnClickGoLobby") || Try("OnClickMatchCancle") || Try("PageLoding/OnClickOk");
        }
        Wait(0.3);
        return true;
    }

    /// What a lie has left in the account reaches the deck editor and the battle.
    void UseWhatWasLearnt() {
        TryAll({"OnClickLobby", "OnClickTabEmot", "OnClickTabCard", "UILobbyInvenSlot/OnClickSlot",
                "OnClickUse"});
        // The second button of that name.
        Try("OnClickDeck", 1);
        FightABot();
        // The result may be ignored, since getting stuck records its own failure.
        FindTheLobby();
    }

    // These three serve every round of a test, while the account under test is replaced each time.
    // Dan exists to be found by the search.
    TestPlayer m_bob{m_server.Port(), "Bob"};
    TestPlayer m_cat{m_server.Port(), "Cat"};
    TestPlayer m_dan{m_server.Port(), "Dan"};
};

using Game = LyingServer;

// clang-format off
const Errand kErrands[] = {
    {"SignIn", "account/login/", [](Game& game) { game.SignInAgain(); }},
    {"Nickname", "account/checkNickname.do", [](Game& game) { game.ChooseAName(); }},
    {"Purchase", "shop/buy.do", [](Game& game) { game.Buy(); }},
    {"Renewal", "shop/refreshAll.do", [](Game& game) { game.TryAll({"OnClickRefreshTime", "OnClickCoin", "OnClickRefreshBtn"}); }},
    {"Advert", "ads/show.do", [](Game&) { ReqAdsShow().SendRequest(); }},
    {"AdvertBonus", "ads/matchReceive.do", [](Game& game) { game.TakeTheAdvertBonus(); }},
    {"Mailbox", "post/getList.do", [](Game& game) { game.TryAll({"OnclickPost", "OnClickRecv"}); }},
    {"OneMail", "post/receivePost.do", [](Game& game) { game.TryAll({"OnclickPost", "OnClickRecv"}); }},
    {"AllMail", "post/receivePostAll.do", [](Game& game) { game.TryAll({"OnclickPost", "OnClickRecvAll"}); }},
    {"Friends", "friend/getFriendList.do", [](Game& game) { game.ChooseForAFriend(1); }},
    {"FriendsCard", "friend/FriendInfo.do", [](Game& game) { game.ChooseForAFriend(1); }},
    {"Parting", "friend/removeFriend.do", [](Game& game) { game.ChooseForAFriend(2); }},
    {"Requests", "friend/getFriendRequestList.do", [](Game& game) { game.OpenFriends(1); game.Try("OnClickRequest"); }},
    {"Accepting", "friend/agreeFriend.do", [](Game& game) { game.OpenFriends(1); game.Try("OnClickRequest"); }},
    {"Declining", "friend/cancelFriend.do", [](Game& game) { game.OpenFriends(1); game.Try("OnClickRequest", 1); }},
    {"Search", "friend/searchFriendList.do", [](Game& game) { game.SearchAndInvite(); }},
    {"Asking", "friend/requestFriend.do", [](Game& game) { game.SearchAndInvite(); }},
    {"Ranking", "rank/topNew.do", [](Game& game) { game.VisitRankings(); }},
    {"LastSeason", "rank/preSeason.do", [](Game& game) { game.VisitRankings(); }},
    {"MatchLog", "rank/matchLogList.do", [](Game& game) { game.VisitRankings(); }},
    {"Missions", "mission/missionCompleteList.do", [](Game& game) { game.TryAll({"OnClickMission", "OnClickTabHard"}); }},
    {"MissionClear", "mission/setMissionComplete.do", [](Game& game) { game.WinTheFirstMission(); }},
    {"Challenge", "ingame/checkMatchFriend.do", [](Game& game) { game.ChallengeCat(); }},
    {"Invitation", "ingame/createWithFriend.do", [](Game& game) { game.InviteCat(); }},
    {"Finding", "ingame/find.do", [](Game& game) { game.JoinBob(); }},
    {"Opponent", "ingame/getMatchOtherAccount.do", [](Game& game) { game.JoinBob(); }},
    {"Creating", "ingame/create.do", [](Game& game) { game.FightABot(); }},
    {"Bot", "ingame/createBot.do", [](Game& game) { game.FightABot(); }},
    {"Beginning", "ingame/begin.do", [](Game& game) { game.FightABot(); }},
    {"Result", "ingame/finish.do", [](Game& game) { game.FightABot(); }},
    {"Cancelling", "ingame/cancelRoom.do", [](Game& game) { game.TryAll({"OnClickReadyMatch", "OnClickMatchCancle"}); }},
};
// clang-format on

TEST_P(LyingServer, LeavesAWayOn) { Endure(Lie::Mixed); }

// Runs each lie up to NewerVersion with seed 1, then the mixture with seeds 2 to 4; the short test
// above covers seed 0. A lie declared after NewerVersion would not get its own round.
TEST_P(LyingServer, SoakOfEveryLie) {
    WL_ONLY_WHEN_SOAKING();
    for (int lie = 0; lie <= static_cast<int>(Lie::NewerVersion); ++lie) Endure(static_cast<Lie>(lie), 1);
    for (unsigned seed = 2; seed <= 4; ++seed) Endure(Lie::Mixed, seed);
}

// The errand's name becomes the end of the test's name, as in LeavesAWayOn/Purchase, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, LyingServer, testing::ValuesIn(kErrands),
                         [](const auto& errand) { return errand.param.name; });

}  // namespace
}  // namespace wl

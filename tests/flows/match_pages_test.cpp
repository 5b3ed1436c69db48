/*
 * Opens the matching and result pages on a bare stage and checks their texts, trophies, payments
 * and buttons. The pages get a callback that counts departures, so a test can tell whether the
 * lobby button let the player go. Some tests feed a page a ready-made answer, while others have
 * the server record a match or a mission and compare its stored account with the client's.
 */
#include "battle_scene/result/page_battle_result.h"
#include "battle_scene/result/page_mission_result.h"
#include "core/resources/resource_manager.h"
#include "engine/services/analytics.h"
#include "engine/world/clock.h"
#include "flows/stage_test.h"
#include "lobby/matching/page_matching.h"
#include "net/client/client_manager.h"
#include "server/store/rows.h"
#include "support/room_peer.h"

namespace wl {
namespace {

using enum ETeam;

class MatchPagesTest : public StageTest, public Referable {
protected:
    // Stands in for the change of scene, so that the page stays open for further checks.
    Callback<> Leave() {
        return [this] { ++m_leaves; };
    }
    // Also serves as the listener for the server's answer in WinAFriendlyBattle(), which is why it
    // takes the whole event.
    void ShowBattleResult(const CResInGameFinish& answer) {
        Dialogs()
            .OpenStackPage<PageBattleResult>(EUIDialog::PageBattleResult)
            ->Init(answer, m_effects, Leave());
    }
    void ShowMissionResult(bool bWin, bool bBase, int nTowers) {
        // The mission has to be chosen before the page is initialised, since the page is not told
        // which one was played.
        ClientManager::Instance().SetMission(true, 1);
        Dialogs()
            .OpenStackPage<PageMissionResult>(EUIDialog::PageMissionResult)
            ->Init(bWin, bBase, nTowers, m_effects, Leave());
    }

    /// Has the server record a win for Blue, and shows its answer as that of a friendly battle.
    void WinAFriendlyBattle() {
        RoomPeer host(m_server.Port());
        ASSERT_TRUE(host.CreateRoom("room"));
        CEventManager::Instance().AddListener(this, &MatchPagesTest::ShowBattleResult);
        // The pause lets each request be carried out before the next, because the server needs
        // them in this order: create, add the bot, begin, finish.
        const auto send = [this](ReqBase&& request) {
            request.SendRequest();
            Wait(0.2);
        };
        send(ReqInGameCreate({.room_name = "room"}));
        send(ReqCreateBot({.room_name = "room"}));
        send(ReqInGameBegin({.room_name = "room"}));
        send(ReqInGameFinish({.room_name = "room", .match_account_sid = -1, .win_team = int(Blue)}));

        ClientManager& client = ClientManager::Instance();
        client.SetCurScene(nullptr);  // It would leave for the battle.
        client.GoFriendlyBattle("room");
        client.SetCurScene(m_stage);
        Adverts::SetAvailable(true);
        // Returns once the result page offers the advert, so the callers can read its texts
        // straight away.
        WaitFor("OnClickGoAds");
    }

    std::string Awards() const {
        std::string names;
        // Keeps each name from its last underscore on, in the order of the children, so two
        // effects ending in _base and _gold give "_base_gold". Every effect's name must contain an
        // underscore, or substr() throws.
        for (const auto& effect : m_effects->Children())
            names += effect->Name().substr(effect->Name().rfind('_'));
        return names;
    }
    // Really taps the button, so a success also counts as a departure. Comparing with the count
    // before allows several calls in one test.
    bool LobbyButtonWorks() {
        const int nBefore = m_leaves;
        Tap("OnClickGoLobby");
        return m_leaves > nBefore;
    }
    server::Account Stored() { return m_server.StoredAccount(Account().nSID); }

    int m_leaves = 0;
};

TEST_F(MatchPagesTest, MatchingCountsRealSecondsAndThenPresentsBothSides) {
    const auto page = Dialogs().GetPage<PageMatching>(EUIDialog::PageMatching);
    page->Open();
    // At double speed, a timer that followed game time would show about 02:03 after this wait,
    // instead of 01:01.
    Clock::SetTimeScale(2);
    Wait(61.5);
    EXPECT_EQ(Text("m_lbTimer"), "01:01");
    EXPECT_NE(Text("m_tipText"), "");
    Shot("matching");

    page->DisplayInfo(Blue, 1, "Nobody", "WA", {1001, 1004});
    // Replaces the first call for the same side: six cards and one more frame make the seven
    // expected below, where leftovers would add to them. Red has no cards and keeps just the one
    // frame.
    page->DisplayInfo(Blue, 7, "Ann", "KR", {1001, 1004, 1005, 1013, 1014, 104});
    page->DisplayInfo(Red, 12, "WWWWWWWWWWWW", "BR", {});
    page->AllReady();
    Wait(1);
    EXPECT_EQ(Text("Blue/lbLevel"), "LV.7");
    EXPECT_EQ(FindAll("Blue/m_sprFrame").size(), 7u);
    EXPECT_EQ(FindAll("Red/m_sprFrame").size(), 1u);
    EXPECT_FALSE(Sees("OnClickMatchCancle"));
    Shot("matched");
}

TEST_F(MatchPagesTest, TheWinnersTowersBecomeTrophiesAndTheOthersStayIcons) {
    // Each row names who holds the base and the two towers. In the second, Red wins with the base,
    // so there is one trophy, and Blue's two towers stay as icons. In the third, the neutral tower
    // yields neither. A draw gives no trophies, and each side keeps its icon.
    const struct {
        ETeam winner, base, top, bottom;
        std::string blueAndRed, awards;
        std::size_t blueIcons, redIcons;
    } cases[] = {
        {Blue, Blue, Blue, Blue, "WIN LOSE", "_base_gold_gold", 0, 0},
        {Red, Red, Blue, Blue, "LOSE WIN", "_base", 2, 0},
        {Red, Neutral, Neutral, Red, "LOSE WIN", "_gold", 0, 0},
        {Neutral, Neutral, Red, Blue, "DRAW DRAW", "", 1, 1},
    };
    for (const auto& match : cases) {
        SCOPED_TRACE(match.blueAndRed + match.awards);
        CResInGameFinish answer;
        // The doubled braces are literal ones for fmt; the four single pairs take the winner, the
        // base and the towers. The result is dereferenced at once, so the text has to parse.
        answer.data = *FromJson<ResInGameFinish>(fmt::format(
            R"({{"result": 0, "blue_id": "Ann", "blue_country": "KR", "blue_level": 3, "blue_gold": 30,
                 "red_id": "Bob", "red_country": "SE", "red_level": 4, "red_league_point": -5, "total_gold": 77,
                 "win_team": {}, "base_occu": {}, "top_tower": {}, "bot_tower": {}}})",
            int(match.winner), int(match.base), int(match.top), int(match.bottom)));
        // Removes the previous match's effects and icons, which would otherwise be counted again.
        ClearStage();
        ShowBattleResult(answer);
        WaitFor("OnClickGoLobby", 4);
        EXPECT_EQ(Text("m_BlueResult") + " " + Text("m_RedResult"), match.blueAndRed);
        EXPECT_EQ(Awards(), match.awards);
        EXPECT_EQ(FindAll("m_BlueIcon").size(), match.blueIcons);
        EXPECT_EQ(FindAll("m_RedIcon").size(), match.redIcons);
        EXPECT_FALSE(Sees("OnClickGoAds"));
        Shot("result" + match.awards);
    }
    // The account takes over the total from the answer, 77, while the reported earnings are Blue's
    // 30.
    EXPECT_EQ(Account().gold, 77);
    Dialogs().HidePage(EUIDialog::PageBattleResult);
    EXPECT_NE(ReadFile(m_profile.Path() / Analytics::kFile)->find(R"("value":30)"), std::string::npos);
}

TEST_F(MatchPagesTest, ADrawThatNamesOtherPlayersReportsNoEarnings) {
    CResInGameFinish answer;
    answer.data = *FromJson<ResInGameFinish>(fmt::format(
        R"({{"result": 0, "blue_id": "Cy", "blue_country": "KR", "red_id": "Bob", "red_country": "SE",
             "win_team": {}}})",
        int(Neutral)));
    ShowBattleResult(answer);
    Dialogs().HidePage(EUIDialog::PageBattleResult);
    // If no event was ever written there may be no file, which counts as no earnings.
    const std::string events = ReadFile(m_profile.Path() / Analytics::kFile).value_or("");
    EXPECT_EQ(events.find(Analytics::kEarnVirtualCurrency), std::string::npos);
}

TEST_F(MatchPagesTest, AWatchedAdvertPaysTheBonusAndHoldsTheLobbyButtonMeanwhile) {
    WinAFriendlyBattle();
    // Read before the advert, as the bonus changes this same label.
    const int nWon = std::stoi(Text("m_BlueCoin"));
    Tap("OnClickGoAds");
    Wait(2);
    Shot("advert");
    WaitUntil([] { return !Adverts::IsShowing(); });
    // The advert is over but the bonus has not been answered yet, so the tap must not leave.
    EXPECT_FALSE(LobbyButtonWorks());
    Wait(1);
    Shot("bonus");
    // The bonus equals the prize, so a win of 30 would now read 60.
    EXPECT_EQ(Text("m_BlueCoin"), std::to_string(2 * nWon));
    EXPECT_EQ(Account().gold, Stored().gold);
    EXPECT_FALSE(Sees("OnClickGoAds"));
    EXPECT_TRUE(LobbyButtonWorks());
    // Leaving brings up an advert of its own.
    EXPECT_TRUE(Adverts::IsShowing());
}

TEST_F(MatchPagesTest, ASkippedAdvertLeavesWithoutTheBonus) {
    WinAFriendlyBattle();
    // Taken after the win, so the prize is already in it and any bonus would show as a difference.
    const int nGold = Stored().gold;
    Shot("friendly");
    Tap("OnClickGoAds");
    Tap("HouseAdvert/Skip");
    Wait(1);
    // Skipping is itself the departure: nobody has tapped the lobby button.
    EXPECT_EQ(m_leaves, 1);
    EXPECT_EQ(Stored().gold, nGold);
}

TEST_F(MatchPagesTest, ABonusThatIsRefusedOrNeverAnsweredFreesTheLobbyButton) {
    WinAFriendlyBattle();
    const auto page = Dialogs().GetPage<PageBattleResult>(EUIDialog::PageBattleResult);
    // Acts as if an advert had been watched to its end. This first bonus is paid, so the gold read
    // below already includes it.
    page->OnBattleRewardAds(true);
    Wait(1.5);
    const int nGold = Account().gold;
    // The first round asks for the same bonus again and is refused as a duplicate. The second
    // finds the server stopped and gets no answer at all.
    for (const bool bServerDown : {false, true}) {
        if (bServerDown) m_server.Stop();
        page->OnBattleRewardAds(true);
        WaitFor("PopupMessage");
        Tap("PopupMessage/OnClickOK");
        // With no advert to be had, leaving does not bring one up over the page that the next
        // round needs.
        Adverts::SetAvailable(false);
        EXPECT_TRUE(LobbyButtonWorks());
        EXPECT_EQ(Account().gold, nGold);
    }
    EXPECT_TRUE(TakeError("Error Code:DuplicateRequest"));
}

TEST_F(MatchPagesTest, AMissionPaysForItsFirstClearOnlyAndShowsThisMatchsStarsWhileItsPageKeepsThemAll) {
    // The rows run in order on one account, so the gems add up: the second row is the first clear
    // and pays one, and later clears pay nothing. A failed run with the base and one tower shows
    // one star, where a clear with the same shows two.
    const struct {
        bool win, base;
        int towers;
        std::string awards;
        int gemsSoFar;
    } cases[] = {
        {false, true, 1, "_star", 0}, {true, true, 0, "_star", 1}, {true, false, 2, "_star_star", 1},
        {true, false, 1, "_star", 1}, {false, false, 0, "", 1},
    };
    const int nGems = Account().gem;
    for (const auto& run : cases) {
        ClearStage();
        ShowMissionResult(run.win, run.base, run.towers);
        WaitFor("OnClickGoLobby", 3);
        EXPECT_EQ(Text("m_TxtResult"), run.win ? "Clear" : "Fail");
        EXPECT_EQ(Sees("m_TxtCoin"), run.win);
        EXPECT_EQ(Awards(), run.awards);
        EXPECT_EQ(Account().gem, nGems + run.gemsSoFar);
        // The client's balance has to be the server's, not merely a sum worked out on the page.
        EXPECT_EQ(Stored().gem, Account().gem);
        EXPECT_TRUE(LobbyButtonWorks());
        Shot("mission" + run.awards);
    }

    Load("Lobby");
    WaitFor("PageMain");
    Tap("OnClickMission");
    Wait(0.7);
    // No single run showed more than two stars, so three means that the page joins the second
    // row's base with the third row's two towers.
    EXPECT_EQ(FindAll("UIMissionSlot/m_Star").size(), 3u) << "the base, and both lane towers since";
}

TEST_F(MatchPagesTest, AClearThatIsNeverAnsweredShowsItsStarsAtOnceSaysSoAndFreesTheLobbyButton) {
    // Stopped before the page opens, so the report of the clear can never get through.
    m_server.Stop();
    ShowMissionResult(true, true, 1);
    WaitFor("OnClickGoLobby");
    EXPECT_FALSE(Sees("PopupMessage")) << "the report is still being tried";
    EXPECT_EQ(Awards(), "_star_star");
    // Held while the attempts go on; the popup below marks their end and frees it.
    EXPECT_FALSE(LobbyButtonWorks());
    WaitFor("PopupMessage");
    Tap("PopupMessage/OnClickOK");
    // The stars come from the match itself, but no coins are shown without the server's answer.
    EXPECT_EQ(Text("m_TxtCoin"), "0");
    EXPECT_TRUE(LobbyButtonWorks());
}

TEST_F(MatchPagesTest, OnlyTheStartBannerRemovesItself) {
    for (const std::string name :
         {"ef_ui_startcount", "ef_ui_qel_winFire", "ef_ui_qel_text_lose", "ef_ui_qel_text_draw"}) {
        ClearStage();
        const auto banner = ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, name, {});
        banner->SetParent(m_effects);
        Wait(0.9);
        EXPECT_TRUE(Sees(name));
        Shot(name);
        Wait(4);
        // The handle turns null once its object is destroyed. After nearly five seconds that must
        // be so for the start banner and for none of the others.
        EXPECT_EQ(!banner, name == "ef_ui_startcount");
    }
}

}  // namespace
}  // namespace wl

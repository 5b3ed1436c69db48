/*
 * Plays the lobby through its buttons against the fixture's server, and compares the screen with
 * the player's data and the stored account. Taps run the whole path to the server and back, edits
 * of the stored account set up a case, and events raised on the event manager stand in for a
 * purchase, a match's end or a server's answer. The sums start from 1000 gold and 100 gems.
 * Several tests end with a restart, which shows that the server, too, has the new state. LobbyTour
 * follows the tutorial as a fixed list of taps.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "core/common/settings.h"
#include "core/events/events.h"
#include "core/ui/ui_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/prefs.h"
#include "engine/ui/label.h"
#include "flows/lobby_flow.h"
#include "lobby/main/page_main.h"
#include "lobby/notices/popup_event.h"
#include "lobby/notices/popup_tuto.h"
#include "net/api/match.h"
#include "net/api/rank.h"
#include "net/api/shop.h"
#include "net/client/client_manager.h"
#include "server/store/rows.h"
#include "support/match_play.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Also carries server answers built by hand: the listeners get them as they stand, with no request
// sent before.
void Raise(const CEventBase& cEvent) { CEventManager::Instance().ExcuteEvent(cEvent); }

TEST_F(LobbyFlow, TabsSlideOneAtATimeAndTheReadyButtonSeeksAMatch) {
    Tap("OnClickShop");
    // Tap does not pause as Press does, so this one lands while the shop is still sliding in. It
    // must have no effect, and the shop stays.
    Tap("OnClickRanking");
    Wait(0.5);
    EXPECT_TRUE(Sees("PageShop"));
    EXPECT_FALSE(Sees("PageRank") || Sees("PageLobby"));
    EXPECT_EQ(Find("OnClickShop").sprite, "Lobby_Icon_Sel_Bg");

    Tap("OnClickLobby");
    Wait(0.5);
    Tap("OnClickReadyMatch");
    WaitFor("PageMatching", 1);
}

// The chat tip hangs from the top bar for a few seconds whenever the lobby opens, in windows of any shape.
TEST_F(LobbyFlow, TheChatTipCoversNeitherTheDeckNorTheBattleButton) {
    // Rectangles are x, y, width and height, and the comparisons are strict, so a shared edge is
    // no overlap: one from 0 to 10 and one starting at 10 are apart.
    const auto overlap = [](const Vec4& a, const Vec4& b) {
        return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
    };
    for (const auto& [width, height] : {std::pair(1440, 1080), {1920, 1080}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::SetSize(width, height);
        World::FindComponent<PageMain>()->Init(false);
        Wait(2.5);
        std::vector<Ui::ShownWidget> tip;
        std::vector<Ui::ShownWidget> covered;
        for (Ui::ShownWidget& widget : Ui::ShownWidgets()) {
            const auto holds = [&](std::string_view part) {
                return widget.path.find(part) != std::string::npos;
            };
            if (holds("/m_Discode_Description/")) tip.push_back(widget);
            // The button's turning rays are a glow, whose corners show nothing.
            if (holds("/PageLobby/Area/Ready") || widget.path.ends_with("/OnClickReadyMatch")) {
                covered.push_back(widget);
            }
        }
        // With either list empty the loops below would compare nothing and pass.
        ASSERT_FALSE(tip.empty());
        ASSERT_FALSE(covered.empty());
        for (const Ui::ShownWidget& above : tip) {
            for (const Ui::ShownWidget& below : covered) {
                EXPECT_FALSE(overlap(above.rect, below.rect)) << above.path << " covers " << below.path;
            }
        }
    }
}

TEST_F(LobbyFlow, AScreenFullOfCardsTakesFewDrawCalls) {
    EXPECT_LE(Ask("stats")["draw_calls"].get<int>(), 40);
}

TEST_F(LobbyFlow, MailIsTakenSinglyOrAllAtOnce) {
    WaitFor("m_Mail_New", 1);
    Press("OnclickPost");
    EXPECT_EQ(Text("m_lbCount"), "4/100");
    // Index 1 is the second mail. A tenth of a second later the gem count is still running from
    // 100 to 120, so the label must show something between; the longer pause of Press could miss
    // that.
    Tap("OnClickRecv", 1);
    Wait(0.1);
    EXPECT_EQ(Text("m_lbText"), "Reward: 20 gems");
    EXPECT_THAT(std::stoi(Text("m_Gem")), testing::AllOf(testing::Gt(100), testing::Lt(120)));
    EXPECT_THAT(Texts("m_lbName"), ElementsAre("Reward: 500 gold", "Reward: Bark Shield", "Reward: Laugh"));

    Press("OnClickRecvAll");
    EXPECT_TRUE(Sees("m_Nodata"));
    EXPECT_FALSE(Sees("m_Mail_New"));
    EXPECT_EQ(Me().gold, 1500);
    EXPECT_TRUE(DataManager::Instance().IsMyDeck(101) && DataManager::Instance().IsMyEmot(5007));
    const std::string reported = ReadFile(m_profile.Path() / Analytics::kFile).value();
    EXPECT_THAT(reported, testing::AllOf(HasSubstr("Coin"), testing::Not(HasSubstr("Pelto"))));
    ExpectTheSameAfterARestart();
}

TEST_F(LobbyFlow, AMatchThatReachesLevelTwoPaysItsRewardOnceAndAsksForAReview) {
    // With 45 points of experience, what one won match brings is enough for level 2. The event
    // below ends that match without playing it out.
    m_server.EditAccount(Me().nSID, [](server::Account& account) { account.exp = 45; });
    StartBotMatch(*this);
    Raise(CEventFinishGame(ETeam::Blue, ETeam::Blue));
    WaitFor("OnClickGoLobby");
    Press("OnClickGoLobby");

    WaitFor("UIPopupLevelUp", 2);
    EXPECT_EQ(Text("m_lbLevel"), "2");
    EXPECT_THAT(Texts("lbValue"), ElementsAre("300", "5"));
    Press("UIPopupLevelUp/OnClickClose");
    EXPECT_THAT(Acknowledge(), HasSubstr("Enjoying Wildlanes?"));
    EXPECT_TRUE(Logged("store.html"));
    // A reward paid twice, or on the screen alone, would show as a difference after the restart.
    ExpectTheSameAfterARestart();
}

TEST_F(LobbyFlow, ARewardWaitsOutACutOffMatchAndSurvivesTheBackKey) {
    // No gold and 7 gems: 100 becomes 107 below. With the flag of a cut-off match set, the first
    // visit to the lobby shows a message instead and keeps the reward for the second.
    ClientManager::Instance().SetLevelReward(true, 0, 7);
    ClientManager::Instance().IsAbNormalGameEnd = true;
    Do("scene Lobby");
    EXPECT_THAT(Acknowledge(), HasSubstr("ended before it was decided"));
    EXPECT_FALSE(Sees("UIPopupLevelUp"));

    Do("scene Lobby");
    WaitFor("UIPopupLevelUp", 1);
    EXPECT_EQ(Find("m_SingleGoods/sprIcon").sprite, "Gem_01");
    // The popup is left without its own button; the gems must still come and the waiting reward be
    // cleared.
    Do("back");
    Wait(1);
    EXPECT_EQ(Text("m_Gem"), "107");
    EXPECT_FALSE(Sees("PopupMessage") || ClientManager::Instance().GetLevelReward().bGet);
}

TEST_F(LobbyFlow, AnAdvertPaysOnlyWhenWatchedAndGranted) {
    Press("OnClickAds");
    EXPECT_THAT(Acknowledge(), HasSubstr("No advert is ready"));

    Adverts::SetAvailable(true);
    Press("OnClickAds");
    // Neither the skipped advert nor a refusal that names 999 gold may move the purse from 1000.
    Adverts::Skip();
    CResAdsShow refusal;
    refusal.data.result = eResult::Fail;
    refusal.data.gold = 999;
    Raise(refusal);
    Wait(1);
    EXPECT_EQ(Text("m_Gold"), "1000");

    Press("OnClickAds");
    WaitUntil([&] { return Text("m_Gold") == "1050" && Text("m_Gem") == "101"; }, 40);
    ExpectTheSameAfterARestart();
}

TEST_F(LobbyFlow, AnAdvertsRewardSurvivesLeavingTheLobbyAtOnce) {
    ReqAdsShow().SendRequest();
    Wait(0.1);
    // Still unpaid at this point: the reward has to find its way into the purse while the player
    // leaves the lobby and comes back.
    EXPECT_EQ(GoldAndGems(), std::pair(1000, 100));
    SeekMatch(*this);
    Press("OnClickMatchCancle");
    WaitFor("PageMain");
    EXPECT_EQ(GoldAndGems(), std::pair(1050, 101));
}

TEST_F(LobbyFlow, ARefusalKeepsThePassAndASpendOvertakesARunningCount) {
    EXPECT_FALSE(Sees("m_AdsObject"));
    Raise(CEventShopBuy(PriceType::Gem, 30002));
    WaitFor("m_NoAdsDate", 1);
    const std::string until = Text("m_NoAdsDate");

    // Apart from its result the refusal holds default values; taken over, they would replace the
    // date of the pass.
    CResShopBuy refusal;
    refusal.data.result = eResult::NotEnoughGem;
    Raise(refusal);
    EXPECT_EQ(Acknowledge(), "You do not have enough gems.");
    EXPECT_EQ(Text("m_NoAdsDate"), until);
    EXPECT_EQ(Me().gem, 50);

    // The label is counting towards 5000 when, a tenth of a second later, 200 comes in. The newer
    // count has to win, or the label would end on 5000.
    for (const int gold : {5000, 200}) {
        Me().gold = gold;
        Raise(CEventUpdateUserInfo());
        Wait(0.1);
    }
    Wait(1);
    EXPECT_EQ(Text("m_Gold"), "200");
}

// Taken at its word, a refusal would end the season, empty the lists and forget the battles.
TEST_F(LobbyFlow, ARefusedRankingLeavesTheListsTheCountdownAndTheBattles) {
    const auto send = [this](ReqBase&& request) {
        request.SendRequest();
        Wait(0.1);
    };
    for (const char* room : {"first", "second"}) {
        send(ReqInGameCreate({.room_name = room, .deck_key = {1001}}));
        send(ReqCreateBot({.room_name = room}));
        send(ReqInGameBegin({.room_name = room}));
        send(ReqInGameFinish({.room_name = room, .win_team = static_cast<int>(ETeam::Blue)}));
    }
    ComeBack();
    Press("OnClickRanking");
    const auto shown = [this] {
        Wait(0.5);
        return std::pair(FindAll("m_RankNum").size(), Text("m_MyRank"));
    };
    const auto ranking = shown();
    // An empty ranking would equal itself whatever the refusals did.
    ASSERT_GT(ranking.first, 0u) << Text("m_SeasonTime");

    for (const eResult refusal : {eResult::Fail, eResult::NoFindAccount}) {
        CResSeasonTop top;
        top.data.result = refusal;
        Raise(top);
        CResPreSeason previous;
        previous.data.result = refusal;
        Raise(previous);
        CResMatchLog log;
        log.data.result = refusal;
        Raise(log);
        EXPECT_EQ(shown(), ranking);
        EXPECT_NE(Text("m_SeasonTime"), "Season off");
    }
    Press("OnClickMatchLog");
    EXPECT_EQ(FindAll("m_result").size(), 2u);
    EXPECT_FALSE(Sees("m_Nodata_Battle"));
}

class LobbyTour : public LobbyFlow {
protected:
    static constexpr std::array kTaps{"ShowTutorial",
                                      "OnClickTutorialStep1",
                                      "TutorialStep2/OnClickSlot",
                                      "TutorialStep2/OnClickInfo",
                                      "OnClickTutorialStep3_2",
                                      "TutorialStep4/OnClickSlot",
                                      "TutorialStep4/OnClickUse",
                                      "OnClickTutorialStep5"};
    // The first five taps end with the paid one, OnClickTutorialStep3_2. Follow leaves out its
    // upper end, so Follow(0, 5) and then Follow(5) make one whole tour.
    static constexpr std::size_t kUpToTheCard = 5;

    void Follow(std::size_t from = 0, std::size_t to = kTaps.size()) {
        for (std::size_t i = from; i < to; ++i) Press(kTaps[i]);
    }
    bool IsOver() { return !Sees("TutorialPanel") && !Sees("ef_ui_hereCircle_001") && !Sees("Popup"); }
};

TEST_F(LobbyTour, GoesOnWithASkillThatSheCannotPayAndACardThatSheOwns) {
    ComeBackWith([](server::Account& account) {
        account.pool_cards = {111};
        account.gold = 10;
    });
    Follow(0, kUpToTheCard);
    EXPECT_EQ(Acknowledge(), "You do not have enough gold.");
    Follow(kUpToTheCard);
    EXPECT_EQ(m_server.StoredAccount(m_sid).ready_cards.front(), 111);

    // The card that made way is now the first of the inventory.
    Follow();
    EXPECT_TRUE(IsOver());
    EXPECT_EQ(m_server.StoredAccount(m_sid).ready_cards.front(), 1001);
}

TEST_F(LobbyTour, CanBeLeftAtEveryStep) {
    m_server.EditAccount(m_sid, [](server::Account& account) { account.gold = 5000; });
    const auto deck = m_server.StoredAccount(m_sid).ready_cards;
    // Leaves after 1 to 7 of the 8 taps. The full tour is left out because its last tap makes the
    // swap: until then the stored deck has to stay as it was, even with gold enough for the paid
    // step.
    for (std::size_t taps = 1; taps < kTaps.size(); ++taps) {
        Follow(0, taps);
        Press("CloseLobbyInfo");
        Press("OnClickDeck");
        EXPECT_TRUE(IsOver()) << kTaps[taps - 1];
        EXPECT_EQ(m_server.StoredAccount(m_sid).ready_cards, deck) << kTaps[taps - 1];
    }
}

TEST_F(LobbyTour, BuysACardAndSwapsItIn) {
    m_server.EditAccount(Me().nSID, [](server::Account& account) { account.gold = 5000; });
    // Read before the tour, which swaps in the inventory's first card and so changes the list.
    const int card = DataManager::Instance().listInvenDeck.front();
    Press("OnClickShop");
    Follow();
    EXPECT_TRUE(IsOver());

    const server::Account stored = m_server.StoredAccount(Me().nSID);
    EXPECT_TRUE(stored.tutorial);
    EXPECT_EQ(stored.ready_cards.front(), card);
    EXPECT_LT(stored.gold, 5000);
    EXPECT_EQ(Text("m_Gold"), std::to_string(stored.gold));
    EXPECT_TRUE(DataManager::Instance().IsMyDeck(card));
}

TEST_F(LobbyFlow, TheEventGateStaysShutForTheDayOnWhichTheEventWasRead) {
    const auto passes = [] { return DataManager::Instance().EventCount > 0; };
    EXPECT_TRUE(passes());
    World::FindComponent<PageMain>()->OnEventRead();
    const UnixTime readAt = Clock::Now();
    // One minute earlier and one day later. The expected value is worked out from the day of the
    // month because the minute may cross midnight: read at 12:00 on the 14th, the gate is shut at
    // 11:59 and open on the 15th; read at 00:00 on the 14th, it is open at 23:59 on the 13th.
    for (const UnixTime date : {readAt - 60, readAt + 24 * 3600}) {
        RestartGame({.startDate = date});
        Load("Loding");
        EnterLobby(*this);
        EXPECT_EQ(passes(), LocalDayOfMonth(Clock::Now()) != LocalDayOfMonth(readAt));
    }
}

TEST_F(LobbyFlow, ANoticeIsShownInTheLobbyWhileLoadingAndInBattle) {
    for (const std::string scene : {"Lobby", "Game_mission", "Game_forest", "Loding"}) {
        Do("scene " + scene);
        WaitForScene(scene);
        Wait(3);
        // The scene's name in the text keeps a late notice from the scene before from passing for
        // this one.
        ReqPushMessage({.message = "Hello " + scene, .account_sid = m_sid}).SendRequest();
        EXPECT_EQ(Acknowledge(), "Hello " + scene);
    }
}

TEST_F(LobbyFlow, TheSwitchesHoldAfterARestart) {
    Press("OnclickSystem");
    // Music and friends are switched once and end at OFF; effects are switched twice and must be
    // back at ON, which shows that the switch goes both ways.
    for (const char* button :
         {"OnClickBgmSound", "OnClickEffectSound", "OnClickEffectSound", "OnClickFriend"}) {
        Press(button);
    }
    const auto musicVolume = [] { return World::Find("Music")->Get<AudioSource>()->Volume(); };
    EXPECT_EQ(musicVolume(), 0);

    ComeBack();
    // Checked before the options open, so the saved switch must already act on the music itself.
    EXPECT_EQ(musicVolume(), 0);
    Press("OnclickSystem");
    EXPECT_EQ(Text("m_BgmSound_Text"), "OFF");
    EXPECT_EQ(Text("m_EffectSound_Text"), "ON");
    EXPECT_EQ(Text("m_Friend_Text"), "OFF");
}

TEST_F(LobbyFlow, OnlyAnotherLanguageReloadsTheGame) {
    Press("OnclickSystem");
    Press("PopupSystem/OnClickLanguage");
    EXPECT_EQ(FindAll("UILanguage/text").size(), 14u);
    // Button 1 is the language in use: the scene stays, and the options remain open for the next
    // tap. Button 0 is Korean and sends the game through loading, hence EnterLobby after it.
    Press("UILanguage/OnClickLanguage", 1);
    EXPECT_EQ(Scene(), "Lobby");
    EXPECT_EQ(Prefs::GetInt("Language"), 10);

    Press("PopupSystem/OnClickLanguage");
    Press("UILanguage/OnClickLanguage", 0);
    EnterLobby(*this);
    EXPECT_EQ(Text("OnClickShop/Caption"), "상점");
    Press("OnClickHRM");
    EXPECT_TRUE(Sees("center_kr") && !Sees("center_en"));
    ExpectTheSameAfterARestart();
}

TEST_F(LobbyFlow, TheChatTheTermsAndTheNoticesStoreOpenTheirPages) {
    const std::string site = Settings::Current().imageUrl;
    const std::vector<std::pair<std::vector<const char*>, std::string>> links{
        {{"OnclickDiscode"}, Settings::Current().chatUrl},
        {{"OnclickSystem", "PopupSystem/OnClickInfo"}, site + "galdrin_terms/provision.html"},
        {{"OnClickHRM", "PopupNotice/OnClickButton"}, Settings::Current().noticeStoreUrl}};
    for (const auto& [buttons, address] : links) {
        for (const char* button : buttons) Press(button);
        EXPECT_TRUE(Logged("Open link: " + address)) << address;
        if (buttons.size() > 1) Do("back");  // It closes the popup; with none open, it would ask to quit.
        Wait(0.1);
    }
}

TEST_F(LobbyFlow, SigningOutAsksAgainAndTheGuestFindsHisAccount) {
    Press("OnclickSystem");
    Press("OnClickGoogle");
    // Signing out leaves the login type at 0, and the game asks how to sign in again. The name Ann
    // afterwards shows that the guest got the old account and not a new one.
    EXPECT_EQ(Prefs::GetInt("LOGIN_TYPE"), 0);
    ChooseGuest(*this);
    WaitFor("PageMain", 2);
    EXPECT_EQ(Text("TopBar/m_Nickname"), "Ann");
    ExpectTheSameAfterARestart();
}

TEST_F(LobbyFlow, TheBackKeyClosesPopupsBeforeItAsksToQuit) {
    Press("OnclickSystem");
    Press("PopupSystem/OnClickLanguage");
    // One press closes both popups, the languages and the options beneath them.
    Do("back");
    EXPECT_FALSE(Sees("Popup"));
    Wait(0.1);
    Do("back");
    EXPECT_EQ(Text("PopupMessage/description"), "Quit the game?");
    Tap("PopupMessage/OnClickOK");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(LobbyFlow, NothingStaysBlockedWhileTheServerIsDown) {
    const auto expectLetOff = [this] {
        Acknowledge();
        EXPECT_FALSE(Sees("ConnectBlind") || Sees("PopupNetworkLoding"));
    };
    Press("OnclickPost");
    m_server.Stop();
    for (const char* button : {"OnClickRecv", "OnClickRecvAll"}) {
        Tap(button);
        expectLetOff();
    }
    Press("UIPopupMail/OnClickClose");
    Tap("OnclickFriend");
    expectLetOff();
    Press("PopupFriend/Close");
    Raise(CEventShopBuy(PriceType::Gem, 10001));
    expectLetOff();
    TakeErrors();

    m_server.Start();
    Press("OnclickPost");
    // Four mails and 100 gems again: the requests that failed took nothing and paid for nothing.
    EXPECT_EQ(Text("m_lbCount"), "4/100");
    EXPECT_EQ(Me().gem, 100);
}

TEST_F(LobbyFlow, TheSparePopupsAndPagesWork) {
    UIManager& ui = UIManager::Instance();
    int calls = 0;
    const auto event = ui.GetPopup<PopupEvent>(EUIDialog::PopupEvent);
    // One counter serves both popups. Close leaves it alone and the tick raises it to 1; the skip
    // button of the second popup makes it 2.
    event->SetCB([&] { ++calls; });
    for (const char* button : {"PopupEvent/Close", "OnClickCheck1"}) {
        event->Open();
        Press(button);
    }
    EXPECT_EQ(calls, 1) << "only the tick puts the event away";

    const auto skip = ui.GetPopup<PopupTuto>(EUIDialog::PopupTuto);
    skip->SetCallback([&] { ++calls; });
    skip->Open();
    Press("OnSkip");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Sees("Popup"));

    ui.OpenStackPage(EUIDialog::PageSystemMenu);
    Press("onClickExit");
    // The purchase costs 20 of the 100 gems. Had the main page signed up for the event twice on
    // its return, two purchases would leave 60.
    Raise(CEventShopBuy(PriceType::Gem, 10001));
    Wait(1);
    EXPECT_EQ(Text("m_Gem"), "80") << "the main page is back, and buys once";
}

TEST_F(LobbyFlow, EveryCaptionFitsInBothLanguages) {
    for (const Language language : {Language::English, Language::Korean}) {
        Prefs::SetInt("Language", static_cast<int>(language));
        for (const std::string name :
             {"PageMain", "UIPopupMail", "UIPopupLevelUp", "PopupSystem", "PopupLanguage", "PopupNotice",
              "PopupFriend", "PopupEvent", "PopupTuto", "PageSystemMenu", "PageGameTuto"}) {
            // The copy is made after the language is set, so that its captions come out in that
            // language; hidden labels are measured as well.
            const auto dialog = Instantiate("UI/Dialog/" + name, {.parent = World::Find("Popup")});
            for (const auto& label : dialog->GetAllInTree<Label>(Search::IncludeInactive)) {
                EXPECT_TRUE(label->Fits()) << label->Obj().Path() << ": " << label->Text();
            }
        }
    }
}

}  // namespace
}  // namespace wl

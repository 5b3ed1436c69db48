/*
 * Walks one guest through sign-in, the lobby, the shop, friends, options and a match, once per
 * language, and holds the labels to three tests: the text fits its box, the font has its glyphs,
 * and the type stays readable. The steps share one game and their order counts, since each leaves
 * the screen from which the next one goes on. Texts that the walk would miss are taken from the
 * string table and the templates. Faults do not stop the walk; a set keeps repeats out of the
 * report.
 */
#include <set>

#include "battle_scene/hud/battle_emoticon_slot.h"
#include "battle_scene/tutorial/popup_game_tuto.h"
#include "core/events/events.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_loading_tip.h"
#include "core/tables/table_shop.h"
#include "core/tables/table_string.h"
#include "core/ui/ui_manager.h"
#include "flows/sub_page_test.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/friends/popup_friend.h"
#include "lobby/matching/page_matching.h"
#include "lobby/shop/popup_shop_info.h"
#include "lobby/shop/ui_master_character.h"
#include "net/api/friends.h"
#include "net/api/match.h"
#include "support/match_play.h"
#include "support/test_player.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

/// Type that has shrunk below this many UI units is too small for a phone.
constexpr float kSmallestReadable = 20;
// Both ranges include their ends. The lessons, 526 to 543, lie inside the messages, 62 to 549, and
// are left out of the message popup; they are tried on the tutorial's own labels instead.
constexpr int kFirstMessage = 62, kLastMessage = 549;
constexpr int kFirstLesson = 526, kLastLesson = 543;
constexpr int kFirstPackage = 10001;

/// Goes through the game in one language and holds every label, shown or hidden, against its box.
class EveryLanguage : public GameTest, public testing::WithParamInterface<Language> {
protected:
    EveryLanguage() { Prefs::SetInt(ComType::PREF_LANGUAGE, static_cast<int>(GetParam())); }

    void Check(const Label& label) {
        const std::string text = label.Text();
        // A fault is known by label name, text and kind. The path stays out of that key, so a
        // caption repeated in twenty rows of a list is reported once, with the place where it
        // first turned up.
        const auto expect = [&](bool bSound, const std::string& fault) {
            const std::string line = fmt::format("{}: \"{}\" {}", label.Obj().Name(), text, fault);
            if (!bSound && m_faults.insert(line).second)
                ADD_FAILURE() << line << " in " << label.Obj().Path();
        };
        const float size = label.FittedFontSize();
        expect(label.Fits(), "does not fit");
        expect(label.HasAllGlyphs(), "lacks a glyph");
        // A label designed smaller than the limit is held to its own size: one set at 30 fails
        // when shrunk to 18, one set at 16 fails as soon as it shrinks.
        expect(size >= std::min(kSmallestReadable, label.FontSize()), fmt::format("shrinks to {}", size));
    }
    void CheckTree(Object& root) {
        for (const Ref<Label>& label : root.GetAllInTree<Label>(Search::IncludeInactive)) Check(*label);
    }
    void CheckWith(Label& label, int key) {
        label.SetText(ComUtil::GetString(key));
        Check(label);
    }
    void Inspect(std::string_view name) {
        Wait(0.4);
        CheckTree(*World::Find("UIRoot"));
        Shot(fmt::format("language{}_{}", static_cast<int>(GetParam()), name));
    }
    void Open(std::string_view button, std::size_t index = 0) {
        Tap(button, index);
        // Names the picture after the part behind the last slash: UIFriendBar/OnClickSlot gives
        // OnClickSlot0. Without a slash rfind returns npos, and adding one wraps it to 0, which
        // keeps the whole name.
        Inspect(fmt::format("{}{}", button.substr(button.rfind('/') + 1), index));
    }
    static UIManager& Dialogs() { return UIManager::Instance(); }

    void SignInAmongOthers() {
        Prefs::SetInt("TERMS", 1);
        Load("Loding");
        WaitFor("OnClickGuestLogin");
        Inspect("sign_in");
        SignIn(*this, "Wilhelmina");
        const auto sid = DataManager::Instance().m_MyInfo.nSID;
        // Fills lists that a new account would show empty: friend requests here and, below, one
        // finished match for each winner. The restart at the end lets the lobby load with them.
        for (const char* name : {"Maximilianus", "도토리언니"}) {
            TestPlayer(m_server.Port(), name).Send(api::FriendRequest{.friend_account_sid = sid});
        }
        // The four requests take a room from its making to its result and depend on that order,
        // hence the pause after each one.
        const auto send = [this](ReqBase&& request) {
            request.SendRequest();
            Wait(0.1);
        };
        for (const ETeam winner : {ETeam::Neutral, ETeam::Red, ETeam::Blue}) {
            const std::string room = "room" + std::to_string(static_cast<int>(winner));
            send(ReqInGameCreate({.room_name = room, .deck_key = {1001}}));
            send(ReqCreateBot({.room_name = room}));
            send(ReqInGameBegin({.room_name = room}));
            send(ReqInGameFinish({.room_name = room, .win_team = static_cast<int>(winner)}));
        }
        RestartGame();
        Load("Loding");
        EnterLobby(*this);
    }

    void VisitTheTabs() {
        Inspect("deck");
        // A route, not a set: later buttons stand on pages that earlier ones open.
        for (const char* button : {"UILobbyInvenSlot/OnClickSlot", "OnClickUse", "OnClickTabEmot",
                                   "OnClickShop", "OnClickTabGem", "OnClickMission", "OnClickRanking",
                                   "OnClickRankMine", "OnClickMatchLog", "OnClickSlot", "OnClickOpenDeck"}) {
            Open(button);
        }
        Do("back");
        Open("OnClickLobby");
    }

    void VisitThePopups() {
        for (const char* button : {"OnclickPost", "OnClickHRM", "OnClickRefreshTime"}) {
            Open(button);
            Do("back");
            Wait(0.1);
        }
        Open("ShowLobbyInfo");
        Tap("CloseLobbyInfo");
    }

    void VisitFriendsAndOptions() {
        Open("OnclickFriend");
        Open("OnClickTabs", PopupFriend::kRequests);
        Open("OnClickRequest");
        Open("OnClickTabs", PopupFriend::kFriends);
        Open("UIFriendBar/OnClickSlot");
        Do("back");
        Open("OnclickSystem");
        Open("PopupSystem/OnClickLanguage");
        Do("back");
    }

    void ReadAboutEveryProduct() {
        PageLobby& editor = *World::FindComponent<PageLobby>();
        for (const auto& product : table_shop::Data::_list) {
            const int key = product->_key;
            if (key >= kFirstPackage) {
                Dialogs().GetPopup<PopupShopInfo>(EUIDialog::PopupShopInfo)->Init(product);
            } else {
                // Below the packages a key is an emoticon's or a card's; a miss in the emoticon
                // table makes it a card.
                table_emoticon::Data::GetItem(key) ? editor.OnClickInvenEmotInfo(key)
                                                   : editor.OnClickDeckInfo(key);
            }
            key == 113 || key == 1012 ? Inspect(std::to_string(key)) : CheckTree(*World::Find("Popup"));
            editor.DestroyPopup();
        }
        for (const int key : {1, 2, 3}) {
            const auto summoner = Dialogs().AddComponentTo<UIMasterCharacter>(
                *World::Find("Page"), EUIComponent::UIMasterCharacter);
            summoner->Init(key, {});
            CheckTree(summoner->Obj());
            summoner->Obj().Destroy();
        }
    }

    void ReadEveryMessage() {
        for (const auto& row : table_string::Data::_list) {
            // Every string is tested on a bare label, whether or not a screen shows it. Message
            // keys then go into the popup too: 525 would, 526 is a lesson and does not.
            Check(World::Create("Anywhere").Add<Label>(LabelDef{.key = row->_key}));
            const bool bLesson = row->_key >= kFirstLesson && row->_key <= kLastLesson;
            if (row->_key < kFirstMessage || row->_key > kLastMessage || bLesson) continue;
            Dialogs().SetErrorMessage(ComUtil::GetString(row->_key));
            CheckTree(*World::Find("PopupMessage"));
        }
        Do("back");
    }

    void SayEveryEmoticon() {
        for (const auto& emoticon : table_emoticon::Data::_list) {
            // An emoticon with an icon is skipped here; the others appear as text and are tried in
            // the label of each slot.
            if (!emoticon->_icon.empty()) continue;
            for (const auto& view : World::FindComponent<BattleEmoticonSlot>()->m_Emoticon) {
                CheckWith(*view.lbText, emoticon->_name_string);
            }
        }
    }

    void PlayAMatch() {
        SeekMatch(*this);
        Inspect("matching");
        for (const auto& tip : table_loading_tip::Data::_list) {
            CheckWith(*World::FindComponent<PageMatching>()->m_tipText, tip->_text_key);
        }
        WaitFor("UIBattleMain", 60);
        Inspect("battle");
        SayEveryEmoticon();
        for (const int place : {1, 6}) {
            WaitUntil([&] { return CanPlay(*this, place); });
            PickCard(*this, place);
            Inspect(fmt::format("battle_card{}", place));
            Tap("CancelArea");
        }
        // Raising the event ends the match at once. The victory banner has to be inspected first,
        // for the result page with its button comes later.
        CEventManager::Instance().ExcuteEvent(CEventFinishGame(ETeam::Blue, ETeam::Blue));
        Inspect("victory");
        WaitFor("OnClickGoLobby");
        Inspect("result");
    }

    /// For the pages and banners that the round has not come by, with the captions they are born with.
    void UnfoldEveryTemplate() {
        for (const std::string& path : Templates::Paths()) {
            if (!path.starts_with("UI/") && !path.starts_with("Effects/ef_ui")) continue;
            Object& shelf = World::Create("Shelf");
            shelf.SetActive(false);
            Object& copy = *Instantiate(path, {.parent = &shelf});
            CheckTree(copy);
            if (const auto overlay = copy.Get<PopupGameTuto>()) {
                // Which lesson belongs to which label is not looked up: the 18 lessons are tried
                // on the five labels, 90 checks in all, so a lesson must fit the tightest of them.
                for (int key = kFirstLesson; key <= kLastLesson; ++key) {
                    for (const auto& label :
                         {overlay->m_Step1_Label, overlay->m_Step1_2_Label, overlay->m_Step4_Label,
                          overlay->m_Step7_Label, overlay->m_Step9_Label}) {
                        CheckWith(*label, key);
                    }
                }
            }
        }
    }

    std::set<std::string> m_faults;
};

TEST_P(EveryLanguage, EveryLabelFitsAndCanBeRead) {
    SignInAmongOthers();
    VisitTheTabs();
    VisitThePopups();
    VisitFriendsAndOptions();
    ReadAboutEveryProduct();
    ReadEveryMessage();
    PlayAMatch();
    UnfoldEveryTemplate();
    EXPECT_EQ(Missing(), std::vector<std::string>{});
}

using enum Language;
// The empty first argument leaves the suite without a prefix. A language added to the game has to
// be named here to be tried, for nothing derives this list.
INSTANTIATE_TEST_SUITE_P(, EveryLanguage,
                         testing::Values(Korean, English, Japanese, ChineseSimplified, ChineseTraditional,
                                         French, German, Russian, Thai, Vietnamese, Italian, Portuguese,
                                         Spanish, Indonesian));

}  // namespace
}  // namespace wl

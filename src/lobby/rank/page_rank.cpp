/*
 * Runs the ranking page with its three tabs: the current season, the previous one and the match
 * log. Init sends a request for each, and the Display methods keep a copy of a list and build its
 * rows. A clicked row reports its index in that copy; the callback stores it and opens a shared
 * menu, whose action number later tells which list to use. Meanwhile OnFrame counts down the
 * season time by itself and switches to the season-off look.
 */
#include "lobby/rank/page_rank.h"

#include <fmt/core.h>

#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/clock.h"
#include "lobby/common/tab_look.h"
#include "lobby/rank/popup_friend_group.h"
#include "lobby/rank/popup_match_deck.h"
#include "lobby/rank/ui_match_log.h"
#include "lobby/rank/ui_rank_bar.h"
#include "net/api/rank.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

constexpr int kRankingRows = 100;
constexpr int kLogRows = 10;

// Draws count as games but not as wins: 6 wins, 3 losses and 1 draw give 60.0 %. Widening the
// first term makes the whole sum 64-bit, and a player without games gets 0 % instead of a division
// by zero.
std::string WinRateText(const SeasonVo& player) {
    const std::int64_t total = std::int64_t{player.win} + player.lose + player.draw;
    return total > 0 ? fmt::format("{:.1f} %", 100.0 * player.win / static_cast<double>(total)) : "0 %";
}

// Season entries and match logs share the field names read here, so one template serves both.
template <class Entry>
void ShowPlayerCard(const Entry& entry) {
    const auto popup = UIManager::Instance().OpenStackPopup<PopupMatchDeck>(EUIDialog::PopupMatchDeck);
    if (!popup) return;
    popup->Init(entry.decks, entry.country, entry.master_level, entry.nickname, entry.league_point,
                entry.grade_key);
}

/// A new answer may have shortened the list while the menu was open.
template <class Entry>
void ActOn(const std::vector<Entry>& list, int index, bool bBefriend) {
    if (index >= std::ssize(list)) return;
    bBefriend ? NetManager::Instance().RequestFriendRequest(list[index].account_sid)
              : ShowPlayerCard(list[index]);
}

}  // namespace

void PageRank::Init(const CAccount& account) {
    cAccount = account;
    ReqRankTop();
    ReqRankMine();
    ReqMatchLog();
    OnClickRaking();
}

void PageRank::ReqRankTop() {
    PlayUiSound(ESoundID::ui_click);
    ReqSeasonTop({.count = kRankingRows}).SendRequest();
}

void PageRank::ReqRankMine() {
    PlayUiSound(ESoundID::ui_click);
    ReqPreSeason().SendRequest();
}

// Inside the class the plain name means this method, so the request type of the same name needs
// the wl:: prefix.
void PageRank::ReqMatchLog() { wl::ReqMatchLog({.limit = kLogRows}).SendRequest(); }

void PageRank::DisplayRemainTime(std::int64_t seconds) {
    // The seconds and the clock reading belong together: OnFrame measures the time passed from
    // that reading.
    remainTime = seconds;
    checkTime = static_cast<float>(Clock::RealTime());
}

void PageRank::OnFrame() {
    // Under the limit the countdown stops as well, so the season stays off until DisplayRemainTime
    // brings a larger value.
    const bool bOff = remainTime < kSeasonOffSeconds;
    ShowSeasonOff(bOff);
    if (bOff) return;
    // Both readings are cut to whole seconds before the subtraction, so going from 10.9 to 11.1
    // takes one second off. Storing the new remainder also moves the reference reading, so no
    // second is taken off twice.
    const auto passed = static_cast<std::int64_t>(Clock::RealTime()) - static_cast<std::int64_t>(checkTime);
    if (passed > 0) DisplayRemainTime(remainTime - passed);
    if (remainTime < 1) return;
    // 3725 seconds read 01:02:05. Hours are not split into days, so two days read 48:00:00.
    m_SeasonTime->SetText(
        fmt::format("{:02}:{:02}:{:02}", remainTime / 3600, remainTime % 3600 / 60, remainTime % 60));
}

void PageRank::ShowSeasonOff(bool bOff) {
    m_SeasonOffRank->Obj().SetActive(bOff);
    m_SeasonOffPrev->Obj().SetActive(bOff);
    if (!bOff) return;
    m_SeasonTime->SetText("Season off");
    // This runs on each frame while the season is off, so rows built by a late answer are removed
    // as well.
    m_RankTop_Grid->Obj().DestroyChildren();
    m_RankMine_Grid->Obj().DestroyChildren();
    m_Nodata_Top->Obj().SetActive(false);
}

void PageRank::DisplayRankTop(const std::vector<SeasonVo>& list) {
    m_SeasonOffRank->Obj().SetActive(list.empty());
    if (list.empty()) return;
    // The rows hand back indexes into this copy, so it has to be replaced together with them.
    SeasonList = list;
    FillRanking(*m_RankTop_Grid, list, true, {this, &PageRank::OnCallbackSeasonList});
}

void PageRank::DisplayRankMine(const std::vector<SeasonVo>& list) {
    m_SeasonOffPrev->Obj().SetActive(list.empty());
    if (list.empty()) return;
    PreSeasonList = list;
    FillRanking(*m_RankMine_Grid, list, false, {this, &PageRank::OnCallbackPreSeasonList});
}

void PageRank::FillRanking(Grid& grid, const std::vector<SeasonVo>& list, bool updown,
                           const RowCallback& callback) {
    grid.Obj().DestroyChildren();
    int index = 0;
    for (const SeasonVo& player : list) {
        const auto bar = UIManager::Instance().AddComponentTo<UIRankBar>(grid.Obj(), EUIComponent::UIRankBar);
        // The index is the row's place in the list, also when a row before it is left out.
        const int nIndex = index++;
        if (!bar) continue;
        bar->Init(player.rank, player.country, player.master_level, player.nickname, player.league_point,
                  player.grade_key, player.rank_before, player.account_sid == cAccount.nSID,
                  WinRateText(player), updown, callback, nIndex);
    }
    grid.Reposition();
}

void PageRank::DisplayMyRankTop(const SeasonVo& my) {
    m_MyRank->SetText(std::to_string(my.rank));
    m_MyWins->SetText(WinRateText(my));
}

void PageRank::DisplayMyRankMine(const SeasonVo& my) {
    m_MyRankPrev->SetText(std::to_string(my.rank));
    m_MyWinsPrev->SetText(WinRateText(my));
}

void PageRank::DisplayMatchLog(const std::vector<MatchLogVo>& logs) {
    // The rows are removed before the check for an empty list, so an empty answer leaves only the
    // no-data notice.
    m_MatchLog_Grid->Obj().DestroyChildren();
    m_Nodata_Battle->Obj().SetActive(logs.empty());
    if (logs.empty()) return;
    LogList = logs;
    int index = 0;
    for (const MatchLogVo& log : logs) {
        const auto row = UIManager::Instance().AddComponentTo<UIMatchLog>(m_MatchLog_Grid->Obj(),
                                                                          EUIComponent::UIMatchLog);
        const int nIndex = index++;
        if (!row) continue;
        row->Init(nIndex, log.start_date, log.country, log.master_level, log.nickname, log.league_point,
                  log.grade_key, log.win, log.decks, {this, &PageRank::OnCallbackFriendList});
    }
    m_MatchLog_Grid->Reposition();
}

void PageRank::OnClickRaking() {
    // Pressing this tab while it is already shown keeps the scroll position. The check must come
    // before ChooseTab, which makes the tab active.
    if (!m_RankingTop->IsActiveSelf()) StartRoutine(ResetScrollbar());
    ChooseTab(*m_RankingTop);
}

void PageRank::OnClickRankMine() {
    StartRoutine(ResetScrollbar());
    ChooseTab(*m_RankgMine);
}

void PageRank::OnClickMatchLog() {
    StartRoutine(ResetScrollbar());
    ChooseTab(*m_MatchLog);
}

// The tabs are told apart by address, so root must be one of the three content objects; any other
// would hide them all. The menu is hidden first because it belongs to a row of the tab being left.
void PageRank::ChooseTab(const Object& root) {
    HideMenu();
    const auto show = [&root](Object& content, Sprite& face, Label& caption) {
        content.SetActive(&content == &root);
        ShowTab(face, caption, &content == &root);
    };
    show(*m_RankingTop, *m_RankingTopTab, *m_RankingTopTabLabel);
    show(*m_RankgMine, *m_RankMineTab, *m_RankMineTabLabel);
    show(*m_MatchLog, *m_MatchLogTab, *m_MatchLogTabLabel);
    // Read after the calls above, so the timer takes the caption colour that ShowTab has left on
    // the first tab.
    m_SeasonTime->SetColor(m_RankingTopTabLabel->GetColor());
    PlayUiSound(ESoundID::ui_click);
}

// The first wait lets the ChooseTab call that follows StartRoutine finish before the views are
// reset. The second moves the scrollbars to a later frame, so their zero is written after the
// views' own reset.
Routine PageRank::ResetScrollbar() {
    co_await EndOfFrame();
    for (const auto& view : {m_ScrollView_Top, m_ScrollView_Mine, m_ScrollView_Log}) view->ResetPosition();
    co_await EndOfFrame();
    for (const auto& bar : {m_Scrollbar_Top, m_Scrollbar_Mine, m_Scrollbar_Log}) bar->SetValue(0);
}

void PageRank::OnCallbackSeasonList(int index, const Vec3& position) {
    if (index >= std::ssize(SeasonList)) return;
    m_SeasonIndex = index;
    OpenMenu(kSeasonDeck, kSeasonFriend, SeasonList[index].account_sid, position);
}

void PageRank::OnCallbackPreSeasonList(int index, const Vec3& position) {
    if (index >= std::ssize(PreSeasonList)) return;
    m_PreSeasonIndex = index;
    OpenMenu(kPreSeasonDeck, kPreSeasonFriend, PreSeasonList[index].account_sid, position);
}

void PageRank::OnCallbackFriendList(int index, const Vec3& position) {
    if (index >= std::ssize(LogList)) return;
    m_LogIndex = index;
    OpenMenu(kLogDeck, kLogFriend, LogList[index].account_sid, position);
}

// The two action numbers are what the menu hands back to PopupButtonGroup. Each list has its own
// pair, which is how one menu can serve all three lists.
void PageRank::OpenMenu(MenuAction deck, MenuAction befriend, std::int64_t nSID, const Vec3& position) {
    m_GoButtonGroup->SetActive(true);
    PopupFriendGroup& menu = *m_GoButtonGroup->Get<PopupFriendGroup>();
    menu.Init(deck, befriend, {this, &PageRank::PopupButtonGroup});
    // A bot has no account, and nobody is his own friend.
    menu.m_BtnFriend->SetInteractable(nSID > 0 && nSID != cAccount.nSID);
    menu.Open();
    m_tfPopGroup->SetPosition(position);
}

// Each pair shares a branch, and its second number becomes the befriend flag: kLogFriend sends a
// request to the player at m_LogIndex, while kLogDeck shows that player's card. The menu is hidden
// afterwards, even for an unknown number.
void PageRank::PopupButtonGroup(int action) {
    switch (action) {
        case kLogDeck:
        case kLogFriend:
            ActOn(LogList, m_LogIndex, action == kLogFriend);
            break;
        case kSeasonDeck:
        case kSeasonFriend:
            ActOn(SeasonList, m_SeasonIndex, action == kSeasonFriend);
            break;
        case kPreSeasonDeck:
        case kPreSeasonFriend:
            ActOn(PreSeasonList, m_PreSeasonIndex, action == kPreSeasonFriend);
            break;
        default:
            break;
    }
    HideMenu();
}

}  // namespace wl

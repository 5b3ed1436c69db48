// The deck editor's renewal of the lent pool: free when it is due, earlier for gold or an advert.

#include "base/dates.h"
#include "core/common/com_util.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/tables/table_shop.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/popups/popup_network_loding.h"
#include "lobby/popups/refresh_message.h"
#include "net/services/ads.h"

namespace wl {
namespace {

constexpr std::int64_t kRenewalPeriod = 1800;
constexpr int kRenewalShopKey = 20001;
constexpr int kStringTooLittleGold = 207;
constexpr int kStringNotForSale = 12003;

void SayTooLittleGold() { UIManager::Instance().SetErrorMessage(ComUtil::GetString(kStringTooLittleGold)); }

}  // namespace

std::int64_t PageLobby::CalcRefreshTime() {
    const auto renewed = ParseLocalTime(DataManager::Instance().m_MyInfo.refreshTime);
    // Positive while the player still has to wait. A renewal 600 seconds ago gives 1800 - 600 =
    // 1200. A stored time that does not parse counts as 0, so with the clock past 1800 the renewal
    // reads as due.
    return renewed.value_or(0) - Clock::Now() + kRenewalPeriod;
}

std::string PageLobby::GetTimeString(std::int64_t seconds) {
    // Minutes are not carried into hours: 1200 gives "20:00" and 65 gives "01:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void PageLobby::ShowRenewalDue(bool bDue) {
    m_RootRefreshBtn->SetActive(bDue);
    m_RootRefreshTime->SetActive(!bDue);
}

// Returns the value it drew from, so that RestartCountdown decides on the same reading of the
// clock as the page shows.
std::int64_t PageLobby::DisplayRefreshTime() {
    const std::int64_t remaining = CalcRefreshTime();
    ShowRenewalDue(remaining <= 0);
    if (remaining > 0) m_RefreshTime->SetText(GetTimeString(remaining));
    return remaining;
}

void PageLobby::RestartCountdown() {
    // Two countdowns at once would both write to the one label, so the running one ends first.
    InstCoRefreshTime.Stop();
    const std::int64_t remaining = DisplayRefreshTime();
    if (remaining > 0) InstCoRefreshTime = StartRoutine(CoRefreshTime(remaining));
}

// Counts down from the value it was given and does not look at the clock again. After a pause the
// figure is put right only by RestartCountdown, which OnEnable calls.
Routine PageLobby::CoRefreshTime(std::int64_t seconds) {
    for (; seconds > 0; --seconds) {
        co_await RealSeconds(1);
        m_RefreshTime->SetText(GetTimeString(seconds));
    }
    ShowRenewalDue(true);
    InstCoRefreshTime = {};
}

void PageLobby::OnClickRefreshTime() {
    if (const auto popup = UIManager::Instance().GetPopup<RefreshMessage>(EUIDialog::RefreshMessage))
        popup->Init({this, &PageLobby::GoCoinRefresh}, {this, &PageLobby::GoAdRefresh});
}

void PageLobby::GoCoinRefresh() {
    const auto row = TORVA::TBL::table_shop::Data::GetItem(kRenewalShopKey);
    // Spares a request that is bound to be refused. Without a shop row the price is unknown and
    // the request goes out; a NotEnoughGold answer then leads to the same message.
    if (row && DataManager::Instance().m_MyInfo.gold < row->_price1_value) return SayTooLittleGold();
    RequestRenewal(true);
}

void PageLobby::GoAdRefresh() {
    if (const auto ads = World::FindComponent<Ads>()) ads->ShowAds({this, &PageLobby::OnAdsCallback});
}

void PageLobby::OnAdsCallback(bool bWatched) {
    // An advert that was not watched to the end sends nothing.
    if (bWatched) OnClickRefreshBtn();
}

void PageLobby::RequestRenewal(bool bPaid) {
    networkLoding = UIManager::Instance().GetPopup<PopupNetworkLoding>(EUIDialog::PopupNetworkLoding);
    if (networkLoding) networkLoding->Open();
    ReqRefreshAll({.shop = bPaid}).SendRequest();
}

void PageLobby::StopWaiting() {
    if (networkLoding) networkLoding->Close();
    networkLoding = nullptr;
}

void PageLobby::OnCResRefreshAll(const CResRefreshAll& res) {
    // Comes ahead of the result checks, so that a refusal closes the waiting popup as well.
    StopWaiting();
    if (res.data.result == eResult::NotEnoughGold) return SayTooLittleGold();
    if (res.data.result != eResult::Success) {
        Log::Error("OnCResRefreshAll Error Code:{}", EnumName(res.data.result));
        return UIManager::Instance().SetErrorMessage(ComUtil::GetString(kStringNotForSale));
    }
    DataManager::Instance().InitDeck(res.data);
    CEventManager::Instance().ExcuteEvent(CEventUpdateUserInfo());
    // A swap still in flight would go on to write its old keys into the redrawn slots, so it is
    // stopped before the redraw. DropFlight also clears CheckDoubleClick, which the stopped
    // routine no longer can.
    DropFlight();
    LeaveSwapMode();
    UpdateDeck();
    UpdateEmot();
    DisplayInvenCard(0);
    DisplayInvenEmot(0);
    RestartCountdown();
}

}  // namespace wl

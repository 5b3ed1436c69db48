/*
 * Runs the lobby's main page: profile, balances, marks for new mail and friend requests, the timed
 * hint and the buttons that open popups or links. Open draws the account from DataManager, then
 * sets the balances and passes the daily event gate. After that, events keep the page current:
 * money counts up to its new value, and marks follow the counts received. cAccount is the page's
 * own copy, so it has to be read again when the account changes.
 */
#include "lobby/main/page_main.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/common/com_type.h"
#include "core/common/settings.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_account.h"
#include "core/ui/ui_manager.h"
#include "engine/services/links.h"
#include "engine/services/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/tween.h"
#include "engine/world/application.h"
#include "lobby/common/item_art.h"
#include "net/api/friends.h"
#include "net/services/ads.h"

namespace wl {
namespace {

constexpr const char* kPrefEventRead = "EventRead";
constexpr const char* kHintRoutine = "CoShowmDiscodeDescription";
constexpr double kCountSeconds = 0.5;

void ShowNumber(Label& label, double number) { label.SetText(std::to_string(static_cast<int>(number))); }

}  // namespace

void PageMain::OnStart() {
    UIBase::OnStart();
    CEventManager::Instance().AddListener(this, &PageMain::OnCEventUpdateNewInfo);
}

void PageMain::OnDestroy() {
    // On quitting the event manager is left alone, as Instance() may no longer be usable by then.
    if (!Application::IsQuitting()) CEventManager::Instance().DelListeners(this);
}

void PageMain::Open() {
    UIBase::Open();
    ads = World::FindComponent<Ads>();
    m_Version->SetText("T." + Application::Version());
    DisplayNoAds();
    DisplayProfile();
    ListenToAnswers();
    InitSubPages();
    Init(false);
    PassEventGate();
}

void PageMain::DisplayProfile() {
    // A copy, not a reference: later changes to m_MyInfo do not show up in it.
    cAccount = m_DataMgr->m_MyInfo;
    m_Level->SetText(fmt::format("Lv.{}", cAccount.nLevel));
    m_Nickname->SetText(cAccount.nNickname);
    ShowNumber(*m_League_Point, cAccount.point);
    DrawLeague(*m_League, cAccount.league_key);

    // Without a table row for the level, the experience text and bar keep what they had. With one,
    // 30 of 120 fills the bar to 0.25.
    if (const auto level = TORVA::TBL::table_account::Data::GetItem(cAccount.nLevel)) {
        m_ExpText->SetText(fmt::format("{} / {}", cAccount.nExp, level->_levelup_exp));
        m_ExpProgress->SetValue(static_cast<float>(cAccount.nExp) / static_cast<float>(level->_levelup_exp));
    }
}

void PageMain::DisplayNoAds() {
    const bool bNoAds = m_DataMgr->isNoAds();
    m_AdsObject->SetActive(bNoAds);
    m_NoAdsDate->Obj().SetActive(bNoAds);
    if (!bNoAds) return;
    m_NoAdsTitle->SetText("No Ads");
    m_NoAdsDate->SetText("~ " + m_DataMgr->ads_free_date);
}

// Money

void PageMain::Init(bool money) {
    cAccount = m_DataMgr->m_MyInfo;
    // Init can run again while the hint is waiting; the old run would otherwise hide the new one's
    // hint too early.
    StopRoutine(kHintRoutine);
    StartRoutine(kHintRoutine, CoShowmDiscodeDescription());
    // With money false the labels take the balance at once, and the counts below start on their
    // target and end immediately. With true they count up from the figure still on show.
    if (!money) {
        ShowNumber(*m_Gem, cAccount.gem);
        ShowNumber(*m_Gold, cAccount.gold);
    }
    CountTo(*m_Gem, cAccount.gem);
    CountTo(*m_Gold, cAccount.gold);
}

void PageMain::OnCEventUpdateUserInfo(const CEventUpdateUserInfo& /*cEvent*/) {
    cAccount = m_DataMgr->m_MyInfo;
    CountTo(*m_Gem, cAccount.gem);
    CountTo(*m_Gold, cAccount.gold);
}

// One count to a label: an earlier one would end on a balance that is no longer true.
void PageMain::CountTo(Label& label, int target) {
    // The label object's name is the key of its routine, so the gem and gold labels need different
    // names or one count would stop the other.
    StopRoutine(label.Obj().Name());
    // Starts from the number on show, so a count that was interrupted goes on from where it stood.
    // Text that is not a number counts as 0.
    StartRoutine(label.Obj().Name(), CountNumber(label, target, std::atoi(label.Text().c_str())));
}

Routine PageMain::CountNumber(Ref<Label> label, double target, double current) {
    // The rate is fixed so that any rise takes half a second: from 100 to 150 it is 100 a second,
    // or 10 for a frame of 0.1 seconds. A balance that fell skips the loop and is shown at once.
    const double rate = (target - current) / kCountSeconds;
    while (current < target) {
        ShowNumber(*label, current);
        co_await NextFrame();
        current += rate * Clock::Delta();
    }
    // The last step can pass the target or stop on a fraction, so the exact balance is written at
    // the end.
    ShowNumber(*label, target);
}

// Marks and hints

void PageMain::OnCEventUpdateNewInfo(const CEventUpdateNewInfo& cEvent) {
    // Both copies are updated, or the next time cAccount is read from m_MyInfo the old counts
    // would return.
    for (CAccount* account : {&cAccount, &m_DataMgr->m_MyInfo}) {
        account->post_count = cEvent.post_count;
        account->friend_request_count = cEvent.friend_request_count;
    }
    m_Mail_New->SetActive(cEvent.post_count > 0);
    m_Friend_New->SetActive(cEvent.friend_request_count > 0);
}

Routine PageMain::CoShowmDiscodeDescription() {
    co_await Seconds(2);
    if (const auto tween = m_Discode_Description->Get<ScaleTween>()) {
        tween->Restart();
        m_Discode_Description->SetActive(true);
    }
    // The hint appears two seconds after the start and goes at seven.
    co_await Seconds(5);
    m_Discode_Description->SetActive(false);
}

// The daily event

void PageMain::PassEventGate() {
    // A count above zero means the gate was already passed, so opening the page again does not
    // repeat it.
    if (m_DataMgr->EventCount > 0) return;
    // Kept in a member because OnEventRead saves this day: a player who reads the event after
    // midnight has read the earlier day's.
    nowDay = Clock::Now();
    if (LocalDayOfMonth(nowDay) == Prefs::GetInt(kPrefEventRead)) return;
    m_DataMgr->EventCount = ComType::EVENT_POPUP_COUNT;
    StartRoutine(WaitForItEvent());
}

Routine PageMain::WaitForItEvent() { co_await Seconds(3); }

void PageMain::OnEventRead() { Prefs::SetInt(kPrefEventRead, LocalDayOfMonth(nowDay)); }

// Buttons

void PageMain::OnclickSystem() { m_UIMgr->OpenPopup(EUIDialog::PopupSystem); }

void PageMain::OnclickFriend() { m_UIMgr->OpenPopup(EUIDialog::PopupFriend); }

void PageMain::OnclickPost() { m_UIMgr->OpenPopup(EUIDialog::UIPopupMail); }

void PageMain::OnClickHRM() {
    CallAfter(0.1f, [this] { m_UIMgr->OpenPopup(EUIDialog::PopupNotice); });
}

void PageMain::OnclickDiscode() { OpenLink(Settings::Current().chatUrl); }

void PageMain::GoStore() { OpenLink(Settings::Current().noticeStoreUrl); }

void PageMain::DefaultClickSound() { PlayUiSound(ESoundID::ui_click); }

Routine PageMain::CoRecordConnect() {
    while (true) {
        // The wait comes first, so the first request goes out after five seconds. The loop has no
        // end of its own and runs until the routine is stopped.
        co_await Seconds(5);
        ReqConnect().SendRequest();
    }
}

}  // namespace wl

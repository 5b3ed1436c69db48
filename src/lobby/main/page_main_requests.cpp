/*
 * Sends the lobby's purchase and advert requests, and turns the answers, those for the rankings
 * included, into stored balances, labels and lists. A purchase runs from EventBuy through ReqBuy,
 * which opens a wait popup, to ResponseBuy or OnBuyFailed, which close it again. Answers arrive as
 * events rather than at the caller, so they are heard only between ListenToAnswers and Close.
 */
#include "core/common/com_util.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/tables/table_emoticon.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/deck/ui_lobby_inven_slot.h"
#include "lobby/main/page_main.h"
#include "lobby/popups/popup_network_loding.h"
#include "lobby/rank/page_rank.h"
#include "net/api/rank.h"
#include "net/api/shop.h"
#include "net/services/ads.h"

namespace wl {
namespace {

constexpr int kStringNoAdvert = 447;

int RefusalString(eResult result) {
    switch (result) {
        case eResult::NotEnoughGold:
            return 207;
        case eResult::NotEnoughGem:
            return 12001;
        case eResult::DuplicateRequest:
            return 12002;
        default:
            return 12003;
    }
}

// Gold and gems are written as new totals, not added to the old ones, so storing the same answer
// twice does no harm to the balance.
void StorePurchase(DataManager& data, const ResShopBuy& purchase) {
    data.SetGold(purchase.gold);
    data.SetGem(purchase.gem);
    data.ads_free_date = purchase.ads_free_date;
    for (const AccountDeckVo& card : purchase.decks) data.AddMyDeck(card.deck_key);
    for (const AccountEmoticonVo& emoticon : purchase.emoticons) data.AddMyEmot(emoticon.emoticon_key);
}

// The shop key doubles as the item's own key: if the emoticon table knows it, it is an emoticon,
// otherwise it is taken for a card.
void StoreOwnership(DataManager& data, int shopKey) {
    TORVA::TBL::table_emoticon::Data::GetItem(shopKey) ? data.AddMyEmot(shopKey) : data.AddMyDeck(shopKey);
}

}  // namespace

void PageMain::ListenToAnswers() {
    CEventManager& events = CEventManager::Instance();
    events.AddListener(this, &PageMain::ResponseBuy);
    events.AddListener(this, &PageMain::OnBuyFailed<CFailed<ReqShopBuy>>);
    events.AddListener(this, &PageMain::EventBuy);
    events.AddListener(this, &PageMain::ResponseTopSeason);
    events.AddListener(this, &PageMain::ResponsePreSeason);
    events.AddListener(this, &PageMain::ResponseMatchLog);
    events.AddListener(this, &PageMain::ResAdsShow);
    events.AddListener(this, &PageMain::OnCEventUpdateUserInfo);
}

void PageMain::Close() {
    // The marks for new mail and requests go on following the answers.
    CEventManager& events = CEventManager::Instance();
    // This drops the page's listeners in one go, so the one that must survive is added after it;
    // the other way round it would be lost too.
    events.DelListeners(this);
    events.AddListener(this, &PageMain::OnCEventUpdateNewInfo);
    UIBase::Close();
}

// Purchases

void PageMain::EventBuy(const CEventShopBuy& cEvent) {
    ReqBuy(cEvent.shopKey, static_cast<int>(cEvent.buyType));
}

void PageMain::ReqBuy(int shop_key, int type) {
    networkLoding = m_UIMgr->GetPopup<PopupNetworkLoding>(EUIDialog::PopupNetworkLoding);
    if (networkLoding) networkLoding->Open();
    ReqShopBuy({.shop_key = shop_key, .type = type}).SendRequest();
}

// The wait popup closes before the result is looked at, so a refusal cannot leave it open.
// NotEnoughGold, for example, shows string 207 and returns, while DuplicateRequest shows 12002 and
// then goes on like a success.
void PageMain::ResponseBuy(const CResShopBuy& cRes) {
    const ResShopBuy& purchase = cRes.data;
    CloseWaitPopup();
    if (purchase.result != eResult::Success) {
        m_UIMgr->SetErrorMessage(ComUtil::GetString(RefusalString(purchase.result)));
        if (purchase.result != eResult::DuplicateRequest) return;
        // An earlier attempt bought it, and its answer was lost.
        StoreOwnership(*m_DataMgr, purchase.shop_key);
    }
    // A duplicate gets here as well, so its answer has to carry the balances and the advert-free
    // date just as a success does.
    StorePurchase(*m_DataMgr, purchase);
    DisplayNoAds();
    // Must follow StorePurchase, because the labels count up to the stored balances.
    Init(true);
    purchase.ProcessBase();
    m_PageLobby->DestroyPopup();
    m_PageLobby->Redraw();
    // The tour's card is a copy outside the inventory, and step 4 makes it right after the buy
    // click without waiting for this answer, so it is refreshed separately.
    if (tutorial_slot) tutorial_slot->UpdateKey(tutorial_deck_key);
}

void PageMain::CloseWaitPopup() {
    if (networkLoding) networkLoding->Close();
}

// The rewarded advert

void PageMain::OnClickAds() {
    if (ads && ads->ShowAds({this, &PageMain::ReqAdsShow})) return;
    m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringNoAdvert));
}

void PageMain::ReqAdsShow(bool finished) {
    if (finished) wl::ReqAdsShow().SendRequest();
}

// Only the labels wait. Added later, the reward would be lost by leaving the lobby, or counted twice on top
// of a balance that arrives in between.
void PageMain::ResAdsShow(const CResAdsShow& cRes) {
    if (cRes.data.result != eResult::Success) return;
    if (cRes.data.gold > 0) {
        // The advert's answer holds the reward alone, unlike a purchase: 500 gold and a reward of
        // 50 are stored as 550 at once. The delayed label reads the balance when it fires, so it
        // shows whatever is current by then.
        m_DataMgr->SetGold(m_DataMgr->m_MyInfo.gold + cRes.data.gold);
        CallAfter(0.5f, [this] { CountTo(*m_Gold, m_DataMgr->m_MyInfo.gold); });
    }
    if (cRes.data.gem > 0) {
        m_DataMgr->SetGem(m_DataMgr->m_MyInfo.gem + cRes.data.gem);
        CallAfter(0.3f, [this] { CountTo(*m_Gem, m_DataMgr->m_MyInfo.gem); });
    }
}

// Rankings

void PageMain::ResponseTopSeason(const CResSeasonTop& cRes) {
    const ResSeasonTop& top = cRes.data;
    if (top.result != eResult::Success) return;
    // At or below the limit the lists keep what they showed before, but the time is still taken
    // over below.
    if (top.time > PageRank::kSeasonOffSeconds) {
        m_PageRank->DisplayRankTop(top.seasons);
        m_PageRank->DisplayMyRankTop(top.mySeasons);
    }
    // The two belong together: remainTime is the time left as of checkTime, so one must not be
    // updated without the other.
    m_PageRank->checkTime = static_cast<float>(Clock::RealTime());
    m_PageRank->remainTime = top.time;
    top.ProcessBase();
}

void PageMain::ResponsePreSeason(const CResPreSeason& cRes) {
    const ResPreSeason& previous = cRes.data;
    if (previous.result != eResult::Success) return;
    if (previous.time > PageRank::kSeasonOffSeconds) {
        m_PageRank->DisplayRankMine(previous.seasons);
        m_PageRank->DisplayMyRankMine(previous.mySeason);
    }
    previous.ProcessBase();
}

void PageMain::ResponseMatchLog(const CResMatchLog& cRes) {
    if (cRes.data.result != eResult::Success) return;
    m_PageRank->DisplayMatchLog(cRes.data.logs);
    cRes.data.ProcessBase();
}

}  // namespace wl

#pragma once

#include <string>

#include "core/player/user_info.h"
#include "core/ui/ui_base.h"
#include "engine/world/callback.h"
#include "engine/world/clock.h"

namespace wl {

class Ads;
class Label;
class PageLobby;
class PageMission;
class PageRank;
class PageShop;
class PopupNetworkLoding;
class PopupSkillInfo;
class PopupUnitInfo;
class Slider;
class Sprite;
class UILobbyInvenSlot;
struct CEventShopBuy;
struct CEventUpdateNewInfo;
struct CEventUpdateUserInfo;
struct CResAdsShow;
struct CResMatchLog;
struct CResPreSeason;
struct CResSeasonTop;
struct CResShopBuy;

/// The lobby's shell: the top bar, four sub-pages that slide in under their tabs, and the guided tour.
/// It also sends the purchases and hears the answers of the ranking page's requests.
class PageMain : public UIBase {
public:
    static constexpr Vec3 SubPageShow{-960, -540, 0};
    static constexpr Vec3 SubPageHide{1300, -540, 0};

    void Open() override;
    void Close() override;
    /// Shows the stored balances; with `money` the labels count up to them.
    void Init(bool money);
    Routine CountNumber(Ref<Label> label, double target, double current);

    // Tabs
    void OnClickLobby();
    void OnClickShop();
    void OnClickRanking();
    void OnClickMission();

    // Buttons
    void OnClickAds();
    void OnclickSystem();
    void OnclickFriend();
    void OnclickPost();
    void OnClickHRM();
    void OnclickDiscode();
    void GoStore();
    void OnEventRead();
    void DefaultClickSound();
    void CbAds(bool /*finished*/) {}

    void ReqBuy(int shop_key, int type);
    Routine CoRecordConnect();

    // The tour: pick a card, read about it, buy it and swap it into the deck.
    void ShowTutorial();
    void OnClickTutorialStep1();
    void OnClickTutorialStep2();
    void OnClickTutorialStep3_1(int key);
    void OnClickTutorialStep3_2();
    void OnTutorialStep3_3();
    void OnClickTutorialStep4(int key);
    void OnClickTutorialStep5();
    void ShowLobbyInfo();
    /// Also leaves the tour, at whatever step.
    void CloseLobbyInfo();

    Ref<Label> m_Version;
    Ref<Object> m_AdsObject;
    Ref<Label> m_NoAdsTitle;
    Ref<Label> m_NoAdsDate;
    Ref<Label> m_Level;
    Ref<Label> m_Nickname;
    Ref<Label> m_League_Point;
    Ref<Sprite> m_League;
    Ref<Sprite> m_LeagueIcon;
    Ref<Label> m_ExpText;
    Ref<Slider> m_ExpProgress;
    Ref<Label> m_Gem;
    Ref<Label> m_Gold;
    Ref<Object> m_Mail_New;
    Ref<Object> m_Friend_New;
    Ref<Object> m_Discode_Description;

    Ref<Sprite> m_BtnLobby;
    Ref<Sprite> m_BtnShop;
    Ref<Sprite> m_BtnRank;
    Ref<Sprite> m_BtnMission;
    Ref<PageLobby> m_PageLobby;
    Ref<PageShop> m_PageShop;
    Ref<PageRank> m_PageRank;
    Ref<PageMission> m_PageMission;

    Ref<Object> m_tutorial;
    Ref<Object> TutorialPanel;
    Ref<Object> TutorialStep0;
    Ref<Object> TutorialStep1;
    Ref<Object> TutorialStep2;
    Ref<Object> TutorialStep3;
    Ref<Object> TutorialStep4;
    Ref<Object> TutorialStep5;
    // The buttons that steps 3 and 5 lay over the price and over the deck's first card.
    Ref<Object> m_TutorialBuy;
    Ref<Object> m_TutorialSwap;
    /// Stands in for the price of a card that the player already owns.
    Ref<Object> m_TutorialOwned;

    std::string EventUrl;

private:
    void OnStart() override;
    void OnDestroy() override;

    void DisplayProfile();
    void DisplayNoAds();
    void CountTo(Label& label, int target);
    void PassEventGate();
    Routine WaitForItEvent();
    Routine CoShowmDiscodeDescription();
    void OnCEventUpdateUserInfo(const CEventUpdateUserInfo& cEvent);
    void OnCEventUpdateNewInfo(const CEventUpdateNewInfo& cEvent);

    void InitSubPages();
    /// False when that page is already shown or another slide is running.
    bool SlideTo(Object& subPage, Sprite& tab);
    void SelectTab(const Sprite& selected);
    Routine CoShow(Ref<Object> subPage);
    Routine CoHide(Ref<Object> subPage);

    void ListenToAnswers();
    void EventBuy(const CEventShopBuy& cEvent);
    void ResponseBuy(const CResShopBuy& cRes);
    template <class Failure>
    void OnBuyFailed(const Failure& /*cEvent*/) {
        CloseWaitPopup();
    }
    void CloseWaitPopup();
    void ReqAdsShow(bool finished);
    void ResAdsShow(const CResAdsShow& cRes);
    void ResponseTopSeason(const CResSeasonTop& cRes);
    void ResponsePreSeason(const CResPreSeason& cRes);
    void ResponseMatchLog(const CResMatchLog& cRes);

    void ShowTutorialStep(Object& step);
    void EndTutorial();
    /// Lifts the first card of the inventory over the overlay. False when there is none.
    bool CopyFirstSlot(Object& step, Callback<int> onInfo, Callback<int> onSlot, Callback<int> onUse);

    Ref<Object> m_CurrentPage;
    bool isShow = false;
    bool isHide = false;
    CAccount cAccount;
    Ref<Ads> ads;
    Ref<PopupNetworkLoding> networkLoding;
    UnixTime nowDay = 0;

    Ref<UILobbyInvenSlot> tutorial_slot;
    Ref<PopupUnitInfo> tutorial_popup_unit;
    Ref<PopupSkillInfo> tutorial_popup_skill;
    Ref<Object> focuseStep3;
    Ref<Object> focuseStep5;
    int tutorial_deck_key = 0;
};

}  // namespace wl

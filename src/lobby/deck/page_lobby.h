#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/deck/ui_lobby_deck_slot.h"
#include "lobby/deck/ui_lobby_emot_slot.h"
#include "lobby/deck/ui_lobby_inven_emot_slot.h"
#include "lobby/deck/ui_lobby_inven_slot.h"
#include "net/api/shop.h"

namespace wl {

class Grid;
class PopupNetworkLoding;
class ScrollView;
class UIBase;

/// The deck editor, which is the lobby's home: the ready cards and emoticons, the inventories to swap them
/// with, the renewal of the lent pool, and the way into a match.
class PageLobby : public Component {
public:
    void Init();
    /// Leaves swap mode and shows the account's rows and inventories as they are now.
    void Redraw();
    /// Closes the info popup that was opened from here.
    void DestroyPopup();

    void OnClickTabCard();
    void OnClickTabEmot();
    void OnClickReadyMatch();
    void OnClickRefreshBtn() { RequestRenewal(false); }
    void OnClickRefreshTime();

    // The slots' callbacks
    void OnClickDeck(int key);
    void OnClickDeckInfo(int key);
    void OnClickEmot(int key);
    void OnClickInvenCard(int key);
    void OnClickInvenCardInfo(int key) { OnClickDeckInfo(key); }
    void OnClickInvenCardUse(int key);
    void OnClickInvenEmot(int key);
    void OnClickInvenEmotInfo(int key);
    void OnClickInvenEmotUse(int key);

    /// Seconds until the renewal is free.
    static std::int64_t CalcRefreshTime();
    static std::string GetTimeString(std::int64_t seconds);
    void GoExitPopup() {}

    Ref<Object> m_RootRefreshBtn;
    Ref<Object> m_RootRefreshTime;
    Ref<Label> m_RefreshTime;
    Ref<Sprite> m_MinonCost;
    Ref<Object> m_RootDeck;
    std::vector<Ref<UILobbyDeckSlot>> m_Deck;
    Ref<Object> m_RootEmot;
    std::vector<Ref<UILobbyEmotSlot>> m_Emot;
    Ref<Sprite> m_CardTabBG;
    Ref<Sprite> m_EmotTabBG;
    Ref<Label> m_CardTabText;
    Ref<Label> m_EmotTabText;
    Ref<Object> m_InvenRoot;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> m_InvenEmotRoot;
    Ref<ScrollView> m_ScrollViewEmot;
    Ref<Grid> m_GridEmot;
    /// Holds the two copies that fly during a swap.
    Ref<Object> m_EffectPanel;

    /// Swap mode: the ready slots wobble and wait for a tap.
    bool flagShake = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void DefaultClickSound();

    // Rows and inventories. An owned entry whose key is `effectKey` gets a flourish.
    void ShowCardsOrEmoticons(bool bCards);
    void DisplayDeck(int effectKey);
    void DesplayEmot(int effectKey);
    void DisplayInvenCard(int effectKey);
    void DisplayInvenEmot(int effectKey);
    void UpdateDeck();
    void UpdateEmot();
    bool isContainDeck(int key) const;
    bool isContainEmot(int key) const;
    void OpenInfo(UIBase& popup);

    // Swapping
    void LeaveSwapMode();
    /// Ends a swap's flight where it is, for a caller that is about to draw both its slots anew.
    void DropFlight();
    Routine CoDeckChange(int deckIdx, Ref<UILobbyDeckSlot> ready, Ref<UILobbyInvenSlot> inven);
    Routine CoEmotChange(int emotIdx, Ref<UILobbyEmotSlot> ready, Ref<UILobbyInvenEmotSlot> inven);
    Routine CoTradePlaces(Ref<LobbySlot> ready, Ref<LobbySlot> inven);

    // Renewing the pool
    std::int64_t DisplayRefreshTime();
    void ShowRenewalDue(bool bDue);
    void RestartCountdown();
    Routine CoRefreshTime(std::int64_t seconds);
    void GoCoinRefresh();
    void GoAdRefresh();
    void OnAdsCallback(bool bWatched);
    void RequestRenewal(bool bPaid);
    void OnCResRefreshAll(const CResRefreshAll& res);
    void OnRenewalFailed(const CFailed<ReqRefreshAll>&) { StopWaiting(); }
    void StopWaiting();

    Ref<Object> m_Popup;
    std::vector<Ref<UILobbyInvenSlot>> listInvenSlot;
    std::vector<Ref<UILobbyInvenEmotSlot>> listInvenEmotSlot;
    RoutineHandle InstCoRefreshTime;
    RoutineHandle m_Swap;
    Ref<PopupNetworkLoding> networkLoding;
    /// A swap is running.
    bool CheckDoubleClick = false;
    /// The inventory entry that is to go into the ready row.
    int shakeKey = 0;
};

}  // namespace wl

/*
 * Shows the ready cards and emoticons with an inventory for each, one kind at a time by tab. The
 * Display methods take their keys from DataManager and give each slot callbacks into this page,
 * while the Update methods only pass new keys to the ready slots. A ready row has to be up to date
 * before its inventory is built, because the inventory leaves out what the ready slots show. Info
 * clicks open a popup, which the page remembers so that it can close it later.
 */
#include "lobby/deck/page_lobby.h"

#include <algorithm>

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_type.h"
#include "core/framework/scene_base.h"
#include "core/player/data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/application.h"
#include "lobby/common/item_art.h"
#include "lobby/common/tab_look.h"
#include "lobby/shop/popup_emoticon_info.h"
#include "lobby/shop/popup_skill_info.h"
#include "lobby/shop/popup_unit_info.h"
#include "net/client/client_manager.h"

namespace wl {

using namespace TORVA::TBL;

namespace {

/// The cards above this key are the minions', which cannot be chosen.
constexpr int kLastListedCard = 5000;
constexpr float kInventoryScale = 1.2f;

// For keys the player may use, so what is not owned must be lent.
CardType UsableType(bool bOwned) { return bOwned ? CardType::Mine : CardType::Available; }

// Looks at the keys the slots hold at this moment, not at the account's data.
template <class Slots>
bool AnyShows(const Slots& slots, int key) {
    return std::ranges::any_of(slots, [key](const auto& slot) { return slot->m_Key == key; });
}

// An effect key of 0 means no flourish. The effect becomes a child of the slot, so it moves and
// disappears with it.
void FlourishIfNew(LobbySlot& slot, int effectKey) {
    if (effectKey <= 0 || slot.m_Key != effectKey || slot.m_CardType != CardType::Mine) return;
    const Ref<Object> effect =
        ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, "ef_ui_qel_candropI", {});
    if (effect) effect->SetParent(&slot.Obj(), Object::Keep::LocalPose);
}

/// Dragging the slot scrolls the list that it is in. None when the row template is damaged.
template <class Slot>
Slot* AddSlot(std::vector<Ref<Slot>>& slots, Grid& grid, EUIComponent eTemplate) {
    const Ref<Slot> made = UIManager::Instance().AddComponentTo<Slot>(grid.Obj(), eTemplate);
    if (!made) return nullptr;
    // The slot joins the list before the caller gives it a key, so the list matches the grid's
    // children.
    Slot& slot = *slots.emplace_back(made);
    slot.Obj().SetLocalScale(Vec3(kInventoryScale));
    return &slot;
}

}  // namespace

// The page is drawn once before it listens for renewal replies.
void PageLobby::Init() {
    if (const auto minion = table_card_deck::Data::GetItem(ComType::FIXED_MINION_KEY)) {
        m_MinonCost->SetSprite(CostSprite(minion->_cost));
    }
    ShowCardsOrEmoticons(true);
    Redraw();
    CEventManager::Instance().AddListener(this, &PageLobby::OnCResRefreshAll);
    CEventManager::Instance().AddListener(this, &PageLobby::OnRenewalFailed);
    DisplayRefreshTime();
}

// While the application quits, the event manager is left alone. At any other time the listeners
// must go, since they point to this page.
void PageLobby::OnDestroy() {
    if (!Application::IsQuitting()) CEventManager::Instance().DelListeners(this);
}

// A running swap is dropped first because its slots are about to be redrawn or destroyed. Both
// ready rows come before the inventories, which filter by them.
void PageLobby::Redraw() {
    DropFlight();
    LeaveSwapMode();
    DisplayDeck(0);
    DesplayEmot(0);
    DisplayInvenCard(0);
    DisplayInvenEmot(0);
}

void PageLobby::DefaultClickSound() { PlayUiSound(ESoundID::ui_click); }

void PageLobby::OnClickReadyMatch() {
    DefaultClickSound();
    ClientManager::Instance().m_CurScene->SetNextScene(ESceneType::Game_forest);
}

// Swap mode ends with the change of tab, so a pending choice does not carry over to the other
// kind.
void PageLobby::OnClickTabCard() {
    DefaultClickSound();
    ShowCardsOrEmoticons(true);
    LeaveSwapMode();
    DisplayInvenCard(0);
}

void PageLobby::OnClickTabEmot() {
    DefaultClickSound();
    ShowCardsOrEmoticons(false);
    LeaveSwapMode();
    DisplayInvenEmot(0);
}

// Both ready rows and both inventories stay loaded; switching just changes which pair is active.
void PageLobby::ShowCardsOrEmoticons(bool bCards) {
    ShowTab(*m_CardTabBG, *m_CardTabText, bCards);
    ShowTab(*m_EmotTabBG, *m_EmotTabText, !bCards);
    m_RootDeck->SetActive(bCards);
    m_InvenRoot->SetActive(bCards);
    m_RootEmot->SetActive(!bCards);
    m_InvenEmotRoot->SetActive(!bCards);
}

// Covers the shorter of the two lists: with 5 keys and 4 slots the last key is not shown, and with
// 3 keys the fourth slot stays as it was.
void PageLobby::DisplayDeck(int effectKey) {
    const DataManager& data = DataManager::Instance();
    const std::vector<int> keys = data.GetReadyDeckList();
    for (std::size_t i = 0; i < std::min(keys.size(), m_Deck.size()); ++i) {
        m_Deck[i]->Init(keys[i], UsableType(data.IsMyDeck(keys[i])), {this, &PageLobby::OnClickDeckInfo},
                        {this, &PageLobby::OnClickDeck});
        // Init alone does not redraw a slot that has already had its first frame.
        m_Deck[i]->StartUp();
        FlourishIfNew(*m_Deck[i], effectKey);
    }
}

void PageLobby::DesplayEmot(int effectKey) {
    const DataManager& data = DataManager::Instance();
    const std::vector<int> keys = data.GetReadyEmotList();
    for (std::size_t i = 0; i < std::min(keys.size(), m_Emot.size()); ++i) {
        // Mind the order: here the tap callback comes before the info callback, while the card
        // slots above take info first.
        m_Emot[i]->init(keys[i], UsableType(data.IsMyEmot(keys[i])), {this, &PageLobby::OnClickEmot},
                        {this, &PageLobby::OnClickInvenEmotInfo});
        m_Emot[i]->StartUp();
        FlourishIfNew(*m_Emot[i], effectKey);
    }
}

// Keeps the slots' callbacks and plays no flourish, unlike DisplayDeck; ownership is looked up
// again by each slot.
void PageLobby::UpdateDeck() {
    const std::vector<int> keys = DataManager::Instance().GetReadyDeckList();
    for (std::size_t i = 0; i < std::min(keys.size(), m_Deck.size()); ++i) m_Deck[i]->UpdateKey(keys[i]);
}

void PageLobby::UpdateEmot() {
    const std::vector<int> keys = DataManager::Instance().GetReadyEmotList();
    for (std::size_t i = 0; i < std::min(keys.size(), m_Emot.size()); ++i) m_Emot[i]->UpdateKey(keys[i]);
}

bool PageLobby::isContainDeck(int key) const { return AnyShows(m_Deck, key); }

bool PageLobby::isContainEmot(int key) const { return AnyShows(m_Emot, key); }

// Rebuilds the whole list. Usable cards come first, then the table's remaining cards as
// unavailable, so each part keeps the order of its source.
void PageLobby::DisplayInvenCard(int effectKey) {
    // The references are dropped along with the objects they point to, or the list would mix old
    // slots with new ones.
    listInvenSlot.clear();
    m_Grid->Obj().DestroyChildren();
    const auto add = [&](int key, CardType eType) {
        auto* const made = AddSlot(listInvenSlot, *m_Grid, EUIComponent::UILobbyInvenSlot);
        if (!made) return;
        auto& slot = *made;
        slot.init(key, eType, {this, &PageLobby::OnClickInvenCardInfo}, {this, &PageLobby::OnClickInvenCard},
                  {this, &PageLobby::OnClickInvenCardUse});
        FlourishIfNew(slot, effectKey);
    };
    const DataManager& data = DataManager::Instance();
    for (const int key : data.listInvenDeck) {
        // Skips a card that is in the ready row, so it does not appear twice on the page.
        if (!isContainDeck(key)) add(key, UsableType(data.IsMyDeck(key)));
    }
    for (const auto& row : table_card_deck::Data::_list) {
        const int key = row->_key;
        // Key 5000 can still be listed and 5001 cannot. Cards in the inventory or the ready row
        // are dealt with already.
        if (key > kLastListedCard || data.isInvenDeck(key) || data.IsReadyDeck(key)) continue;
        add(key, CardType::Unavailable);
    }
    // Runs once after the last slot is added, so the grid lays out the complete set.
    m_Grid->Reposition();
}

// Works like DisplayInvenCard, but without an upper limit on the keys.
void PageLobby::DisplayInvenEmot(int effectKey) {
    listInvenEmotSlot.clear();
    m_GridEmot->Obj().DestroyChildren();
    const auto add = [&](int key, CardType eType) {
        auto* const made = AddSlot(listInvenEmotSlot, *m_GridEmot, EUIComponent::UILobbyInvenEmotSlot);
        if (!made) return;
        auto& slot = *made;
        slot.init(key, eType, {this, &PageLobby::OnClickInvenEmot}, {this, &PageLobby::OnClickInvenEmotUse},
                  {this, &PageLobby::OnClickInvenEmotInfo});
        FlourishIfNew(slot, effectKey);
    };
    const DataManager& data = DataManager::Instance();
    for (const int key : data.listInvenEmot) {
        if (!isContainEmot(key)) add(key, UsableType(data.IsMyEmot(key)));
    }
    for (const auto& row : table_emoticon::Data::_list) {
        if (!data.isInvenEmot(row->_key) && !data.IsReadyEmot(row->_key))
            add(row->_key, CardType::Unavailable);
    }
    m_GridEmot->Reposition();
}

void PageLobby::OnClickDeckInfo(int key) {
    UIManager& ui = UIManager::Instance();
    // Key 1000 opens the skill popup, key 1001 the unit popup.
    if (key > kLastSkillKey) {
        const auto popup = ui.GetPopup<PopupUnitInfo>(EUIDialog::PopupUnitInfo);
        // Init also gets the result for a key without a row; the popup opens only if Init accepts
        // it.
        if (popup && popup->Init(table_unit::Data::GetItem(key))) OpenInfo(*popup);
    } else {
        const auto popup = ui.GetPopup<PopupSkillInfo>(EUIDialog::PopupSkillInfo);
        if (popup && popup->Init(table_master_skill::Data::GetItem(key))) OpenInfo(*popup);
    }
}

void PageLobby::OnClickInvenEmotInfo(int key) {
    const auto popup = UIManager::Instance().GetPopup<PopupEmoticonInfo>(EUIDialog::PopupEmoticonInfo);
    if (popup && popup->Init(key)) OpenInfo(*popup);
}

// Remembers the latest popup alone: opening another replaces the reference without closing the
// first.
void PageLobby::OpenInfo(UIBase& popup) {
    m_Popup = popup.Obj();
    popup.Open();
}

// May be called at any time: a popup that is gone or already closed is passed over, and the
// reference is cleared in each case.
void PageLobby::DestroyPopup() {
    const Ref<UIBase> popup = m_Popup ? m_Popup->Get<UIBase>() : nullptr;
    if (popup && popup->IsActivate()) popup->Close();
    m_Popup = nullptr;
}

}  // namespace wl

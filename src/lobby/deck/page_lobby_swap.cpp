// Selecting the deck editor's slots, and swapping an inventory entry with a ready one.

#include <algorithm>

#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/tween.h"
#include "engine/world/templates.h"
#include "lobby/deck/page_lobby.h"
#include "net/api/inventory.h"

namespace wl {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr int kNoKey = -1;

template <class Slots>
void SelectOnly(const Slots& slots, int key) {
    for (const auto& slot : slots) slot->Select(slot->m_Key == key);
}

template <class Slots>
void ShakeAll(const Slots& slots, bool bShake) {
    for (const auto& slot : slots) slot->Shake(bShake);
}

template <class Slot>
Ref<Slot> FindSlot(const std::vector<Ref<Slot>>& slots, int key) {
    const auto found = std::ranges::find(slots, key, [](const Ref<Slot>& slot) { return slot->m_Key; });
    return found == slots.end() ? nullptr : *found;
}

/// Puts a lifeless copy of the slot in its place, and empties the slot.
Object& LiftCopy(LobbySlot& slot, Object& panel) {
    Object& copy = *Clone(slot.Obj(), {.parent = &panel});
    copy.SetPosition(slot.Obj().Position());
    copy.SetLocalScale(slot.Obj().LocalScale());
    LobbySlot& twin = *copy.Get<LobbySlot>();
    twin.m_Key = slot.m_Key;
    twin.m_CardType = CardType::Available;
    slot.Select(false);
    slot.Clear();
    return copy;
}

}  // namespace

void PageLobby::DropFlight() {
    m_Swap.Stop();
    m_EffectPanel->DestroyChildren();
    CheckDoubleClick = false;
}

void PageLobby::LeaveSwapMode() {
    flagShake = false;
    ShakeAll(m_Deck, false);
    ShakeAll(m_Emot, false);
    SelectOnly(m_Deck, kNoKey);
    SelectOnly(m_Emot, kNoKey);
}

void PageLobby::OnEnable() {
    // Leaving the page cut a flight short. The account and the server have the swap already.
    if (CheckDoubleClick) Redraw();
    RestartCountdown();
}

void PageLobby::OnDisable() {
    InstCoRefreshTime.Stop();
    InstCoRefreshTime = {};
    // The wobble stops with the page, and would leave the slots tilted and swapping at a tap.
    if (flagShake) LeaveSwapMode();
}

void PageLobby::OnClickInvenCard(int key) {
    LeaveSwapMode();
    SelectOnly(listInvenSlot, key);
}

void PageLobby::OnClickInvenEmot(int key) {
    LeaveSwapMode();
    SelectOnly(listInvenEmotSlot, key);
}

void PageLobby::OnClickInvenCardUse(int key) {
    shakeKey = key;
    if (!std::exchange(flagShake, true)) ShakeAll(m_Deck, true);
}

void PageLobby::OnClickInvenEmotUse(int key) {
    shakeKey = key;
    if (!std::exchange(flagShake, true)) ShakeAll(m_Emot, true);
}

void PageLobby::OnClickDeck(int key) {
    if (CheckDoubleClick) return;
    const auto ready = FindSlot(m_Deck, key);
    const auto inven = FindSlot(listInvenSlot, shakeKey);
    if (flagShake && ready && inven) {
        m_Swap = StartRoutine(CoDeckChange(0, ready, inven));
        return;
    }
    LeaveSwapMode();
    SelectOnly(listInvenSlot, kNoKey);
    SelectOnly(m_Deck, key);
}

void PageLobby::OnClickEmot(int key) {
    if (CheckDoubleClick) return;
    const auto ready = FindSlot(m_Emot, key);
    const auto inven = FindSlot(listInvenEmotSlot, shakeKey);
    if (flagShake && ready && inven) {
        m_Swap = StartRoutine(CoEmotChange(0, ready, inven));
        return;
    }
    LeaveSwapMode();
    SelectOnly(listInvenEmotSlot, kNoKey);
    SelectOnly(m_Emot, key);
}

// The server hears of a swap before the flight, which leaving the page or the lobby would cut short.
// A tab button may rebuild the inventory during the flight, without the entry that is on its way there;
// it is then built once more.
Routine PageLobby::CoDeckChange(int /*deckIdx*/, Ref<UILobbyDeckSlot> ready, Ref<UILobbyInvenSlot> inven) {
    const api::ChangeReadyDeck change{.ready_deck = ready->m_Key, .change_deck = inven->m_Key};
    ShakeAll(m_Deck, false);
    DataManager::Instance().ChangeReadyDeck(change.ready_deck, change.change_deck);
    ReqChangeReadyDeck(change).SendRequest();
    co_await CoTradePlaces(ready, inven);
    if (!inven) DisplayInvenCard(0);
}

Routine PageLobby::CoEmotChange(int /*emotIdx*/, Ref<UILobbyEmotSlot> ready,
                                Ref<UILobbyInvenEmotSlot> inven) {
    const api::ChangeReadyEmoticon change{.ready_emoticon = ready->m_Key, .change_emoticon = inven->m_Key};
    ShakeAll(m_Emot, false);
    DataManager::Instance().ChangeReadyEmot(change.ready_emoticon, change.change_emoticon);
    ReqChangeReadyEmoticon(change).SendRequest();
    co_await CoTradePlaces(ready, inven);
    if (!inven) DisplayInvenEmot(0);
}

Routine PageLobby::CoTradePlaces(Ref<LobbySlot> ready, Ref<LobbySlot> inven) {
    CheckDoubleClick = true;
    PlayUiSound(ESoundID::ui_card_swap);
    const int readyKey = ready->m_Key;
    const int invenKey = inven->m_Key;
    Object& leaving = LiftCopy(*ready, *m_EffectPanel);
    Object& entering = LiftCopy(*inven, *m_EffectPanel);
    const Vec3 readyPlace = leaving.LocalPosition();
    const Vec3 invenPlace = entering.LocalPosition();
    PositionTween::Run(leaving, kFlightSeconds, invenPlace);
    PositionTween::Run(entering, kFlightSeconds, readyPlace);
    co_await Seconds(kFlightSeconds);

    PlayUiSound(ESoundID::ui_launch);
    m_EffectPanel->DestroyChildren();
    LeaveSwapMode();
    ready->UpdateKey(invenKey);
    ready->Select(true);
    if (inven) inven->UpdateKey(readyKey);
    CheckDoubleClick = false;
}

}  // namespace wl

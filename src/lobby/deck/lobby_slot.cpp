/*
 * Holds what the deck editor's slots share: their key and ownership type, selection, state text,
 * wobble and emoticon animation. Assign stores the key and callbacks without drawing; drawing
 * happens in DisplayKey, which UpdateKey and the first-frame step call. The two animations are
 * endless routines started and stopped by name, so each stop has to use the name given at the
 * start.
 */
#include "lobby/deck/lobby_slot.h"

#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_emoticon.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"
#include "lobby/common/item_art.h"

namespace wl {
namespace {

constexpr int kStringNotOwned = 149;
constexpr int kStringFreeToUse = 150;
constexpr int kStringOwned = 151;

// Reaching the limit from upright takes about 0.19 seconds, and a swing from side to side about
// 0.38.
constexpr float kWobbleDegreesPerSecond = 60;
/// The z of the slot's rotation at which it swings back: about 11.5 degrees.
constexpr float kWobbleLimit = 0.1f;
constexpr float kEmoticonFrameSeconds = 0.5f;

}  // namespace

void LobbySlot::Assign(int key, CardType eType, KeyCallback onInfo, KeyCallback onUse) {
    m_Key = key;
    m_CardType = eType;
    CallbackInfo = std::move(onInfo);
    CallbackUse = std::move(onUse);
}

// Yields Mine or Available, never Unavailable, so it suits keys that the player may use.
void LobbySlot::UpdateKey(int key) {
    m_Key = key;
    m_CardType = IsOwned(key) ? CardType::Mine : CardType::Available;
    DisplayKey();
}

// Info is offered for any selected entry, the use button just for usable ones. Ready slots have no
// use button, hence the null test.
void LobbySlot::Select(bool bShow) {
    m_SelBG->Obj().SetActive(bShow);
    m_BtnInfo->SetActive(bShow);
    if (m_BtnUse) m_BtnUse->SetActive(bShow && m_CardType != CardType::Unavailable);
}

void LobbySlot::Report(const KeyCallback& callback) const {
    if (!callback) return;
    PlayUiSound(ESoundID::ui_click);
    callback(m_Key);
}

void LobbySlot::HideButtons() {
    m_BtnInfo->SetActive(false);
    if (m_BtnUse) m_BtnUse->SetActive(false);
}

void LobbySlot::DisplayFrame() {
    m_Frame->SetSprite(m_CardType == CardType::Unavailable ? "Card_Frame_Dimmed" : "Card_Frame");
}

// A lent card in the ready row reads as not owned, whereas DisplayInventoryState calls it free to
// use.
void LobbySlot::DisplayReadyState() {
    if (m_CardType == CardType::Mine) m_InvenDesc->SetText(ComUtil::GetString(kStringOwned));
    if (m_CardType == CardType::Available) m_InvenDesc->SetText(ComUtil::GetString(kStringNotOwned));
}

void LobbySlot::DisplayInventoryState() {
    const bool bUsable = m_CardType != CardType::Unavailable;
    const int usableText = m_CardType == CardType::Mine ? kStringOwned : kStringFreeToUse;
    m_InvenDesc->SetText(ComUtil::GetString(bUsable ? usableText : kStringNotOwned));
    m_Dim->Obj().SetActive(!bUsable);
    DisplayFrame();
}

// Stopping first keeps a repeated Shake(true) from running two wobbles at once. Ending the wobble
// sets the slot upright, since the routine may stop at any angle.
void LobbySlot::Shake(bool bShake) {
    StopRoutine("CoRotate");
    if (bShake) {
        StartRoutine("CoRotate", CoRotate());
    } else {
        Obj().SetLocalRotation({});
    }
}

Routine LobbySlot::CoRotate() {
    float sense = 1;
    for (;;) {
        const float degrees = sense * kWobbleDegreesPerSecond * Clock::Delta();
        Obj().SetLocalRotation(Obj().LocalRotation() * AngleAxis(degrees, kForward));
        // The direction is set, not negated: a slot still beyond the limit on the next frame keeps
        // heading back instead of flipping again.
        if (Obj().Rotation().z < -kWobbleLimit) sense = 1;
        if (Obj().Rotation().z > kWobbleLimit) sense = -1;
        co_await NextFrame();
    }
}

bool LobbyCardSlot::IsOwned(int key) const { return DataManager::Instance().IsMyDeck(key); }

void LobbyCardSlot::DisplayCard(bool bLit) {
    Select(false);
    CardArt{*m_Card, *m_Cost, *m_Type, *m_CardName}.Draw(m_Key, bLit);
}

void LobbyCardSlot::Clear() {
    HideButtons();
    CardArt{*m_Card, *m_Cost, *m_Type, *m_CardName}.SetShown(false);
}

bool LobbyEmoticonSlot::IsOwned(int key) const { return DataManager::Instance().IsMyEmot(key); }

// For a key without a row, the earlier picture or text stays.
void LobbyEmoticonSlot::DisplayEmoticon() {
    HideButtons();
    if (const auto row = TORVA::TBL::table_emoticon::Data::GetItem(m_Key)) {
        DrawEmoticon(*row, *m_Card, *m_Ballon, *m_Text);
    }
}

void LobbyEmoticonSlot::Clear() {
    HideButtons();
    m_Card->Obj().SetActive(false);
    m_Ballon->Obj().SetActive(false);
}

void LobbyEmoticonSlot::Animate(bool bAnimate) {
    StopRoutine("CoAni");
    if (bAnimate) StartRoutine("CoAni", CoAni());
}

Routine LobbyEmoticonSlot::CoAni() {
    for (;;) {
        // A slot that has only ever held a text has no picture.
        if (std::string frame = m_Card->Name(); !frame.empty()) {
            // The name is read anew each round, so a picture changed meanwhile is animated too: a
            // name ending in _S_1 becomes _S_2, then _S_1 again.
            frame.back() = frame.back() == '1' ? '2' : '1';
            m_Card->SetSprite(frame);
        }
        co_await Seconds(kEmoticonFrameSeconds);
    }
}

}  // namespace wl

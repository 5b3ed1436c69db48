/*
 * Shows one card of the hand in a dimmed or an active face and turns taps into a raised card or an
 * upgrade event. SetCost brings in the resource total and level, and DisplaySlot derives from them
 * what can be played or upgraded. The cooldown runs as a routine that holds a flag, while
 * OnLateFrame draws the time left. Initialize must come first, as it stores the position and costs
 * the rest relies on.
 */
#include "battle_scene/hand/battle_slot.h"

#include <cmath>
#include <utility>

#include "battle_scene/hand/battle_card.h"
#include "battle_scene/hand/cost_sprite.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"

namespace wl {

void BattleSlot::Initialize(int nIndex, const BattleCard& cCard, Callback<> cbPosReset) {
    m_Trans = Obj();
    // Raising and lowering are measured from here, so the slot must be at rest when this runs.
    m_vOriPos = m_Trans->LocalPosition();
    m_TwScale = Obj().Get<ScaleTween>();
    m_nIndex = nIndex;
    m_nCallCost = cCard.nCost;
    m_nUpCost = cCard.nUpgradeCost;
    m_nMaxLevel = cCard.nMaxLevel;
    m_fSpawnCoolTime = cCard.fCoolTime;
    m_CallbackPosReset = std::move(cbPosReset);

    for (Face face : {kDimmedFace, kActiveFace}) {
        // The dimmed icon is a sprite of its own, named like the normal one with "_D" added.
        m_DeckSlot[face].sprIcon->SetSprite(face == kDimmedFace ? cCard.strIcon + "_D" : cCard.strIcon);
        m_DeckSlot[face].sprCost->SetSprite(CostSprite(m_nCallCost, face == kActiveFace));
    }
    // The level-up sprites may be absent from a slot, hence the checks here and in DisplaySlot.
    if (m_sprUpCost) m_sprUpCost->SetSprite(CostSprite(m_nUpCost, false));
}

void BattleSlot::DisplaySlot() {
    const bool bPlayable = IsAffordable() && !m_bCoolTime;
    m_DeckSlot[kDimmedFace].goRoot->SetActive(!bPlayable);
    m_DeckSlot[kActiveFace].goRoot->SetActive(bPlayable);
    // The tween plays only on the change from unplayable to playable, not on each refresh.
    if (bPlayable && !m_bSlotEnabled) m_TwScale->Restart();
    m_bSlotEnabled = bPlayable;

    if (m_sprUpButton) m_sprUpButton->SetSprite(IsUpgradable() ? "Card_Btn_Use" : "Card_Btn_Use_Dimmed");
    if (m_sprUpCost) m_sprUpCost->SetSprite(CostSprite(m_nUpCost, IsUpgradable()));
}

void BattleSlot::OnClickSlot() {
    // Lowers this card as well, so it must come before SetRaised. It also runs for a card that
    // cannot be paid, which drops any earlier pick.
    m_CallbackPosReset();
    if (!IsAffordable()) return;
    SetRaised(true);
    PlaySelectSound();
}

void BattleSlot::PlaySelectSound() { SoundManager::Instance().MakeSFX("ingame_unit_select"); }

void BattleSlot::OnClickLevelUp() {
    if (!IsUpgradable()) return;
    // Only asks for the next level; m_nLevel changes when SetCost delivers it.
    CEventManager::Instance().ExcuteEvent(CEventCardUpgrade(m_nIndex, m_nLevel + 1));
    PlayUiSound(ESoundID::ui_launch);
}

void BattleSlot::SetCost(int nCost, int nLevel) {
    m_nTotalCost = nCost;
    m_nLevel = nLevel;
    DisplaySlot();
}

// Draws nLevel but checks m_nLevel against the maximum, so SetCost must have stored the new level
// before. At level 2 both faces read "+2" and light their first two marks.
void BattleSlot::SetUpgrade(int nLevel) {
    if (m_nLevel == 0) return;
    for (const SlotDisplay& face : m_DeckSlot) {
        face.lbUpValue->SetText(fmt::format("+{}", nLevel));
        // Marks are only switched on here, and levels beyond the last mark are shown by the text
        // alone.
        for (int i = 0; i < nLevel && i < std::ssize(face.goLevels); ++i) face.goLevels[i]->SetActive(true);
    }
    if (m_nLevel != m_nMaxLevel) return;
    // At the highest level there is nothing left to buy, so the button goes.
    if (const Ref<Object> button = GetUpButton()) button->SetActive(false);
}

void BattleSlot::ResetPosition() { SetRaised(false); }

void BattleSlot::SetRaised(bool bRaised) {
    constexpr Vec3 kLift{0, 20, 0};
    m_bRaised = bRaised;
    m_Trans->SetLocalPosition(bRaised ? m_vOriPos + kLift : m_vOriPos);
    m_goSelected->SetActive(bRaised);
}

Routine BattleSlot::CoUpdateCoolTime() {
    m_bCoolTime = true;
    m_fCoolEndTime = Clock::Time() + m_fSpawnCoolTime;
    co_await Seconds(m_fSpawnCoolTime);
    m_bCoolTime = false;
    // Nothing else may refresh the slot at this moment, so it redraws itself to become playable
    // again.
    DisplaySlot();
}

void BattleSlot::OnLateFrame() {
    const auto fLeft = static_cast<float>(m_fCoolEndTime - Clock::Time());
    // The time can run out before the routine clears the flag. Testing both avoids a negative
    // display, and also a division by zero when the cooldown is 0.
    const bool bCooling = m_bCoolTime && fLeft > 0;
    m_sprCoolTime->Obj().SetActive(bCooling);
    m_lbCoolTime->Obj().SetActive(bCooling);
    if (!bCooling) return;
    m_sprCoolTime->SetAmount(fLeft / m_fSpawnCoolTime);
    // Rounded up, so 1.2 seconds left of 2 reads "2" with the fill at 0.6, and "0" is not shown.
    m_lbCoolTime->SetText(std::to_string(static_cast<int>(std::ceil(fLeft))));
}

Ref<Object> BattleSlot::GetUpButton() const {
    // The button is looked for upward from its sprite, so a slot without that sprite has none.
    const Ref<Button> button = m_sprUpButton ? m_sprUpButton->Obj().GetAbove<Button>() : nullptr;
    // Asked for each level and by the tutorial: one line says it.
    if (!button && !std::exchange(m_bToldNoUpButton, true)) {
        Log::Error("The card slot {} has no level-up button", m_nIndex);
    }
    return button ? &button->Obj() : nullptr;
}

}  // namespace wl

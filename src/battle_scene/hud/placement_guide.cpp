#include "battle_scene/hud/placement_guide.h"

#include "battle_scene/hand/battle_card_deck.h"
#include "battle_scene/hand/battle_slot_kinds.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace wl {

// Late in the frame, so that a release still finds the cancel areas where the player saw them.
void PlacementGuide::OnLateFrame() {
    if (Input::WasPressed()) m_bPressedOnField = !Ui::ObjectUnderPointer();
    const Ref<BattleSlot> slot = m_CardDeck->RaisedSlot();
    const bool bSkill = slot.As<BattleSlotSkill>();
    const bool bAiming = bSkill && m_bPressedOnField && Input::IsHeld();

    m_goUnitHint->SetActive(slot && !bSkill);
    m_goSkillHint->SetActive(bSkill && !bAiming);
    m_goCancelButton->SetActive(slot);
    m_goCancelCover->SetActive(bAiming);
}

}  // namespace wl

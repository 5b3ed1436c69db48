/*
 * Picks the icon of a condition once, as the widget starts, and fills in a unit's stat bar on
 * request.
 */
#include "battle_scene/standalone/small_widgets.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

namespace wl {

void UIBattleBuff::OnStart() {
    // eCondition and isBuff must be set before the start, as later changes are not seen. A
    // condition without a case here keeps the sprite it has.
    switch (eCondition) {
        case ECondition::HpRecovery:
        case ECondition::Hold:
            return m_sprBuff->SetSprite("Icon_Hold");
        case ECondition::AttackPow:
            return m_sprBuff->SetSprite(isBuff ? "Buff_Icon_ATK+" : "DBuff_Icon_ATKDown");
        case ECondition::AtkSpeed:
            return m_sprBuff->SetSprite(isBuff ? "Buff_Icon_ATKSpd+" : "DBuff_Icon_ATKSpd-");
        case ECondition::Heal:
            return m_sprBuff->SetSprite("Buff_Icon_Heal");
        default:
            return;
    }
}

void UIUnitStateBar::UpdateBar(const std::string& stateName, float progressValue) {
    progressBar->SetValue(progressValue);
    stateLabel->SetText(stateName);
}

}  // namespace wl

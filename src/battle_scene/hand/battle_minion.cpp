/*
 * Handles a button that asks for a direction before it acts. A tap opens the choice unless the
 * button is cooling down; picking a direction starts the cooldown, closes the choice and reports
 * to the owner.
 */
#include "battle_scene/hand/battle_minion.h"

#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {

void BattleMinion::Initialize(int nIndex, float fCoolTime, Callback<int, int> OnCbDirect) {
    m_nIndex = nIndex;
    m_fCoolTime = fCoolTime;
    m_OnCbDirect = std::move(OnCbDirect);
    // An empty fill means ready, so the button can be used from the start.
    m_sprCoolTime->SetAmount(0);
}

void BattleMinion::StartCoolTime(float fCoolTime) {
    m_fCoolTime = fCoolTime;
    m_sprCoolTime->SetAmount(1);
    m_bCoolTime = true;
}

void BattleMinion::OnFrame() {
    if (!m_bCoolTime) return;
    m_sprCoolTime->SetAmount(m_sprCoolTime->Amount() - Clock::Delta());
    m_bCoolTime = m_sprCoolTime->Amount() > 0;
}

void BattleMinion::OnClickSlot() {
    if (!m_bCoolTime) m_goDirection->SetActive(true);
}

void BattleMinion::OnClickDirection(int nIndex) {
    StartCoolTime(m_fCoolTime);
    m_goDirection->SetActive(false);
    // The first value is this button's index, the second the chosen direction.
    m_OnCbDirect(m_nIndex, nIndex);
}

}  // namespace wl

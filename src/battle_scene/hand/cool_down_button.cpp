/*
 * Takes the button from a tap through the choice of a direction to its cooldown, using the
 * sprite's fill as the timer: while it drains, taps do not open the directions.
 */
#include "battle_scene/hand/cool_down_button.h"

#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {

void CoolDownButton::Initialize(int nIndex, float fCoolTime, Callback<int, int> OnCbDirect) {
    m_nIndex = nIndex;
    m_fCoolTime = fCoolTime;
    m_OnCbDirection = std::move(OnCbDirect);
    m_sprCoolTime->SetAmount(0);
}

void CoolDownButton::StartCoolTime(float fCoolTime) {
    m_fCoolTime = fCoolTime;
    m_sprCoolTime->SetAmount(1);
    m_bUpdateCoolTime = true;
}

void CoolDownButton::OnFrame() {
    if (!m_bUpdateCoolTime) return;
    m_sprCoolTime->SetAmount(m_sprCoolTime->Amount() - Clock::Delta());
    m_bUpdateCoolTime = m_sprCoolTime->Amount() > 0;
}

void CoolDownButton::OnClickSlot() {
    if (!m_bUpdateCoolTime) m_goDirection->SetActive(true);
}

void CoolDownButton::OnClickDirection(int nIndex) {
    StartCoolTime(m_fCoolTime);
    // The cooldown is running and the directions are hidden before the callback, so the callback
    // already finds the button in its new state.
    m_goDirection->SetActive(false);
    m_OnCbDirection(m_nIndex, nIndex);
}

}  // namespace wl

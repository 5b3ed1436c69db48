/*
 * Counts resource points from two separate stores, time and experience, which both pay out through
 * the same capped step.
 */
#include "battle_scene/hand/resource_meter.h"

#include <algorithm>

#include "core/common/com_type.h"

namespace wl {

bool ResourceMeter::IsFull() const { return m_nCost >= ComType::MAX_INGAME_RESOURCE; }

float ResourceMeter::ChargeShare() const { return m_fTime / ComType::INGAME_RESOURCE_CHARGE_TIME; }

bool ResourceMeter::Charge(float fDelta) {
    // Time stands still at the cap, and a part already charged is kept until points are spent.
    if (IsFull()) return false;
    m_fTime += fDelta * m_fMultiplyTime;
    if (m_fTime < ComType::INGAME_RESOURCE_CHARGE_TIME) return false;
    AddPoint();
    m_fTime = 0;
    return true;
}

void ResourceMeter::AddPoint() { m_nCost = std::min(m_nCost + 1, ComType::MAX_INGAME_RESOURCE); }

bool ResourceMeter::AddExp(int nAddValue) {
    m_nExp += nAddValue;
    if (m_nExp < MAX_EXP_VALUE) return false;
    // From 90, a gain of 120 makes 210: one point is paid and 110 stays, so the next call pays
    // again even for 0.
    m_nExp -= MAX_EXP_VALUE;
    AddPoint();
    return true;
}

}  // namespace wl

/*
 * Shows the resource count as pips, a numeral and a charging marker, while ResourceMeter does the
 * counting. Time, kills and AddCost raise the count, and each gain is reported through the
 * callback. SetCost goes the other way: it takes a count from outside and redraws.
 */
#include "battle_scene/hand/battle_resource_gauge.h"

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_type.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {

void BattleResourceGauge::Initialize(Callback<int> cbUpdate) {
    // Taken as the origin from which UpdateCostGauge places the marker.
    m_vFirstGaugePos = m_CostGauge.front()->LocalPosition();
    m_goCachedCharging = m_tCharging;
    m_OnCbUpdateCost = std::move(cbUpdate);
    for (const Ref<Object>& pip : m_CostGauge) pip->SetActive(false);
    m_ExpGauge->SetValue(0);
}

void BattleResourceGauge::DisplayChargeCost() {
    if (m_Meter.IsFull()) return;
    if (m_Meter.Charge(Clock::Delta())) {
        m_OnCbUpdateCost(m_Meter.Count());
        UpdateCostGauge();
    }
    m_sprCharging->SetAmount(m_Meter.ChargeShare());
}

// Redraws nothing itself; the pips and numeral follow when SetCost is called.
void BattleResourceGauge::AddCost() {
    m_Meter.AddPoint();
    m_OnCbUpdateCost(m_Meter.Count());
}

// Does not report through the callback, so the callback may call it without looping.
void BattleResourceGauge::SetCost(int nCost) {
    m_Meter.SetCount(nCost);
    // With nothing left, the numeral is that of the point being charged, and as faint.
    m_sprCost->SetSprite(CostSprite(nCost != 0 ? nCost : 1));
    m_sprCost->SetAlpha(nCost != 0 ? 1 : m_sprCharging->Alpha());
    UpdateCostGauge();
}

void BattleResourceGauge::UpdateCostGauge() {
    const int nCost = m_Meter.Count();
    for (int i = 0; i < std::ssize(m_CostGauge); ++i) m_CostGauge[i]->SetActive(i < nCost);
    // With 3 points the first three pips are lit and the marker stands 276 to the right of the
    // first, on the fourth.
    m_tCharging->SetLocalPosition(m_vFirstGaugePos + kRight * (static_cast<float>(nCost) * GAUGE_BETWEEN));
    m_goCachedCharging->SetActive(!m_Meter.IsFull());
}

void BattleResourceGauge::AddExp(int nAddValue) {
    // Read before AddExp, which may fill the meter: the point that fills it still gets its sound,
    // while kills on a full meter stay silent.
    const bool bHadRoom = !m_Meter.IsFull();
    if (m_Meter.AddExp(nAddValue)) {
        if (bHadRoom) SoundManager::Instance().MakeSFX("ingame_kill_count");
        m_OnCbUpdateCost(m_Meter.Count());
    }
    m_ExpGauge->SetValue(m_Meter.ExpShare());
}

}  // namespace wl

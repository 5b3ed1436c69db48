#include "battle_scene/hand/battle_resource_gauge.h"

#include <algorithm>

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_type.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {

void BattleResourceGauge::Initialize(Callback<int> cbUpdate) {
    m_vFirstGaugePos = m_CostGauge.front()->LocalPosition();
    m_goCachedCharging = m_tCharging;
    m_OnCbUpdateCost = std::move(cbUpdate);
    for (const Ref<Object>& pip : m_CostGauge) pip->SetActive(false);
    m_ExpGauge->SetValue(0);
}

void BattleResourceGauge::DisplayChargeCost() {
    if (m_nCost >= ComType::MAX_INGAME_RESOURCE) return;
    m_fTime += Clock::Delta() * m_fMultiplyTime;
    if (m_fTime >= ComType::INGAME_RESOURCE_CHARGE_TIME) {
        AddCost();
        m_fTime = 0;
        UpdateCostGauge();
    }
    m_sprCharging->SetAmount(m_fTime / ComType::INGAME_RESOURCE_CHARGE_TIME);
}

void BattleResourceGauge::AddCost() {
    m_nCost = std::min(m_nCost + 1, ComType::MAX_INGAME_RESOURCE);
    m_OnCbUpdateCost(m_nCost);
}

void BattleResourceGauge::SetCost(int nCost) {
    m_nCost = nCost;
    // With nothing left, the numeral is that of the point being charged, and as faint.
    m_sprCost->SetSprite(CostSprite(nCost != 0 ? nCost : 1));
    m_sprCost->SetAlpha(nCost != 0 ? 1 : m_sprCharging->Alpha());
    UpdateCostGauge();
}

void BattleResourceGauge::UpdateCostGauge() {
    for (int i = 0; i < std::ssize(m_CostGauge); ++i) m_CostGauge[i]->SetActive(i < m_nCost);
    m_tCharging->SetLocalPosition(m_vFirstGaugePos + kRight * (static_cast<float>(m_nCost) * GAUGE_BETWEEN));
    m_goCachedCharging->SetActive(m_nCost != ComType::MAX_INGAME_RESOURCE);
}

void BattleResourceGauge::AddExp(int nAddValue) {
    m_nExp += nAddValue;
    if (m_nExp >= MAX_EXP_VALUE) {
        m_nExp -= MAX_EXP_VALUE;
        if (m_nCost < ComType::MAX_INGAME_RESOURCE) SoundManager::Instance().MakeSFX("ingame_kill_count");
        AddCost();
    }
    m_ExpGauge->SetValue(static_cast<float>(m_nExp) / MAX_EXP_VALUE);
}

}  // namespace wl

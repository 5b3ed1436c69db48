#pragma once

#include <vector>

#include "battle_scene/hand/resource_meter.h"
#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Slider;
class Sprite;

/// Counts the player's resource up, by time and by kills, and reports each new count to its page.
class BattleResourceGauge : public Component {
public:
    static constexpr float GAUGE_BETWEEN = 92;  ///< From one pip to the next.

    void Initialize(Callback<int> cbUpdate);
    void SetCost(int nCost);
    void AddCost();
    /// Earns one point at most; the rest carries over.
    void AddExp(int nAddValue);
    void SetMultiply(float fValue) { m_Meter.SetMultiply(fValue); }

    Ref<Slider> m_ExpGauge;
    Ref<Sprite> m_sprCost;
    std::vector<Ref<Object>> m_CostGauge;
    Ref<Object> m_tCharging;  ///< Stands on the next pip to be filled.
    Ref<Sprite> m_sprCharging;

private:
    void OnFrame() override { DisplayChargeCost(); }
    void DisplayChargeCost();
    void UpdateCostGauge();

    ResourceMeter m_Meter;
    Vec3 m_vFirstGaugePos;
    Ref<Object> m_goCachedCharging;
    Callback<int> m_OnCbUpdateCost;
};

}  // namespace wl

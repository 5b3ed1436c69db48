#pragma once

#include <vector>

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Slider;
class Sprite;

/// Counts the player's resource up, by time and by kills, and reports each new count to its page.
class BattleResourceGauge : public Component {
public:
    static constexpr float GAUGE_BETWEEN = 92;  ///< From one pip to the next.
    static constexpr int MAX_EXP_VALUE = 100;   ///< The kill experience that earns a point.

    void Initialize(Callback<int> cbUpdate);
    void SetCost(int nCost);
    void AddCost();
    /// Earns one point at most; the rest carries over.
    void AddExp(int nAddValue);
    void SetMultiply(float fValue) { m_fMultiplyTime = fValue; }

    Ref<Slider> m_ExpGauge;
    Ref<Sprite> m_sprCost;
    std::vector<Ref<Object>> m_CostGauge;
    Ref<Object> m_tCharging;  ///< Stands on the next pip to be filled.
    Ref<Sprite> m_sprCharging;

private:
    void OnFrame() override { DisplayChargeCost(); }
    void DisplayChargeCost();
    void UpdateCostGauge();

    int m_nCost = 0;
    float m_fTime = 0;
    float m_fMultiplyTime = 1;
    Vec3 m_vFirstGaugePos;
    Ref<Object> m_goCachedCharging;
    int m_nExp = 0;
    Callback<int> m_OnCbUpdateCost;
};

}  // namespace wl

#pragma once

#include "battle/entity/building_controller.h"

namespace wl {

class Material;

/// A lane tower. While it is neutral `m_nHP` is a tug of war, from Red's -`m_nMaxHP` to Blue's +`m_nMaxHP`;
/// once captured it is plain HP, and at 0 the tower is neutral again.
class TowerController : public BuildingController {
public:
    TowerController();

    void Initialize() override;
    void ArrowShot() override;
    int SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                     const std::string& strHitEff) override;

    /// Master only.
    void ChangeTeam(ETeam eTeam);
    void RpcChangeTower(ETeam eChangeTeam);
    void CalcColor();
    void CalcGauge();
    Routine ProcDamageColor();

    Ref<Object> m_TowerCrystal;
    ETowerType m_eType = ETowerType::End;
    bool m_Tutorial = false;  ///< Any hit captures it.
    Color m_DamageColor = Rgb(50, 50, 50);
    Color m_Tint1;
    Color m_Tint2;
    Color m_Emission;

private:
    void OnRoutinesStopped() override { EndFlash(); }
    void EndFlash();
    /// Moves the gauge; returns the side that it now calls for.
    ETeam PushGauge(ETeam eTeam, int nAtkValue);
    /// How far the leading side has come, or what is left of an owned tower, from 0 to 1.
    float HeldShare() const;
    void SetColorsOf(ETeam eTeam);
    void ApplyColors();

    bool m_bColorChanged = false;
    Ref<Material> m_BodyMaterial;
    Ref<Material> m_Material;
};

}  // namespace wl

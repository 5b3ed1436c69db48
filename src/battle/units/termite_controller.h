#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

class Material;

/// Upgraded, it hides when it has not fought for a while, and its first bite from hiding is a hard one.
/// Values: the damage of that bite, seconds before it hides.
class TermiteController : public UnitController {
public:
    TermiteController() : UnitController({SpawnTint::Blue}) {}

    void AIUpdate() override;
    void OnAnimEvent(std::string_view strAnimEvent) override;
    void SetRpcAttackStart() override;
    int SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                     const std::string& strHitEff) override;
    void SetVisible(bool bVisible);

private:
    void InitSpecial() override;

    Ref<Material> m_Material;
    Color m_MaterialColor = kWhite;
    float m_fInvisibleTimer = 0;  ///< Since it last fought.
    float m_fVisibleTime = 0;
};

}  // namespace wl

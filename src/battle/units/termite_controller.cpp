/*
 * Hides an upgraded unit once it has gone long enough without attacking or being hit, and makes
 * the attack that breaks the hiding a special one. A single timer drives this: AIUpdate adds to it
 * and hides the unit, and SetVisible(true), called on an attack or a hit, puts it back to zero.
 */
#include "battle/units/termite_controller.h"

#include "battle/entity/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/clock.h"

namespace wl {

void TermiteController::InitSpecial() {
    m_Material = Obj().GetInTree<MeshRenderer>()->GetMaterial();
    m_MaterialColor = m_Material->GetColor("_Color");
    m_fVisibleTime = Row()._skill_active_2;
}

void TermiteController::AIUpdate() {
    if (!IsInitialized || m_bDie) return;
    m_fInvisibleTimer += Clock::Delta();
    UnitController::AIUpdate();
    // Checked after the base update, so a reset made during that update still counts.
    if (HasSpecial() && !IsInvisible && m_fInvisibleTimer > m_fVisibleTime) SetVisible(false);
}

void TermiteController::SetVisible(bool bVisible) {
    IsInvisible = !bVisible;
    if (bVisible) m_fInvisibleTimer = 0;
    // Hidden means drawn at half opacity, not removed from view.
    m_MaterialColor.a = bVisible ? 1 : 0.5f;
    if (m_Material) m_Material->SetColor("_Color", m_MaterialColor);
}

// IsInvisible chooses the attack, so SetVisible(true) has to come last; called earlier, the skill
// branch would never be taken.
void TermiteController::SetRpcAttackStart() {
    if (!m_Entity) return;
    if (IsInvisible) {
        ShowEffectAt("ef_qel_termite_skill", m_tfPointRoot, Obj().Rotation());
        PlaySoundHere(Row()._sound_skill_start);
        m_Entity->SkillStart();
    } else {
        UnitController::SetRpcAttackStart();
    }
    SetVisible(true);
}

// The extra damage is dealt on the master only, so one hit is not counted once per client.
void TermiteController::OnAnimEvent(std::string_view strAnimEvent) {
    UnitController::OnAnimEvent(strAnimEvent);
    if (strAnimEvent == "event1" && IsMaster() && m_Target) {
        m_Target->Hitted(TeamType, UnitType, Truncate(Row()._skill_active_1));
    }
}

int TermiteController::SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                                    const std::string& strHitEff) {
    SetVisible(true);
    return UnitController::SetRpcHitted(eTeam, eAtkType, nAtkValue, nAtkEff, strHitEff);
}

}  // namespace wl

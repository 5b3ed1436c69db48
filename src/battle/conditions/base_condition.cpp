/*
 * Runs the lifetime of a timed condition and looks after its visual effect. Proc takes the frame's
 * time off and lets IsTimeLeft call the virtual End when time runs out, so derived classes undo
 * their changes there.
 */
#include "battle/conditions/base_condition.h"

#include "battle/entity/entity_controller.h"
#include "core/common/com_util.h"
#include "engine/render/mesh_effect.h"
#include "engine/world/clock.h"

namespace wl {

BaseCondition::BaseCondition(EntityController& cOwner, ETeam eAtkTeam, ECondition eCondition, float fTime,
                             float fValue, bool bDebuff, std::string strEffName)
    : m_Onwer(cOwner),
      m_eAtkTeam(eAtkTeam),
      m_eCondition(eCondition),
      m_fProcTime(fTime),
      m_fValue(fValue),
      m_bDebuff(bDebuff),
      m_strEffName(std::move(strEffName)) {}

bool BaseCondition::Proc() {
    m_fProcTime -= Clock::Delta();
    return IsTimeLeft();
}

bool BaseCondition::IsTimeLeft() {
    // Exactly 0 still counts as time left, which gives a ticking condition its last tick.
    if (m_fProcTime >= 0) return true;
    End();
    return false;
}

void BaseCondition::ClearEffect() {
    if (!m_goEffect) return;
    if (const auto meshEffect = m_goEffect->GetInTree<MeshEffect>()) meshEffect->Clear();
    m_goEffect->Destroy();
    // Resetting the reference makes a repeated call, as from a second End, do nothing.
    m_goEffect = nullptr;
}

Ref<Object> BaseCondition::FindPoint(const char* strName) const {
    return ComUtil::FindChildTransform(m_Onwer->Obj(), strName);
}

void BaseCondition::BindMeshEffect() const {
    if (!m_goEffect) return;
    if (const auto meshEffect = m_goEffect->GetInTree<MeshEffect>()) meshEffect->Bind(m_Onwer->Obj());
}

}  // namespace wl

/*
 * Shakes the camera as the boulder sets off, and shows its burst on every client before removing
 * it.
 */
#include "battle/skills/skill_rock.h"

#include "battle/entity/effects.h"
#include "net/client/client_manager.h"

namespace wl {

void SkillRock::Initialize() {
    RollingSkill::Initialize();
    ClientManager::Instance().ShakeCamera();
}

void SkillRock::SetRpcHitEffect(const Vec3& vPos) {
    ShowEffect("ef_qel_rollingstone_hit", vPos);
    Remove();
}

}  // namespace wl

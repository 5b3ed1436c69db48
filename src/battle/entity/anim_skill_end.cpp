/*
 * Passes the end of a skill's animation state on to the entity's controller, which is looked up on
 * first use and then kept.
 */
#include "battle/entity/anim_skill_end.h"

#include "battle/entity/entity_controller.h"

namespace wl {

void AnimSkillEnd::OnStateLeft(Animator& animator) {
    if (!m_Controller) m_Controller = animator.Obj().Get<EntityController>();
    if (m_Controller) m_Controller->SkillEnd();
}

}  // namespace wl

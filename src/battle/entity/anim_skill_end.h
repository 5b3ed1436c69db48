#pragma once

#include "engine/anim/animator_def.h"
#include "engine/world/ref.h"

namespace wl {

class EntityController;

/// For a skill's animation state: ends the skill when the state is left.
class AnimSkillEnd : public StateBehaviour {
public:
    void OnStateLeft(Animator& animator) override;

private:
    Ref<EntityController> m_Controller;
};

}  // namespace wl

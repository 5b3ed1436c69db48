#pragma once

#include "battle/entity/entity_controller.h"
#include "battle/skills/skill_forms.h"

namespace wl {

/// Quickens the legs and blows of the allies around it. Values: radius, seconds, share of speed gained.
class SkillWind : public InstantSkill {
public:
    SkillWind() : InstantSkill(1.5f) {}

private:
    void Cast() override {
        for (const auto& ally : Allies(Value(1))) {
            ally->SetCondition(m_eTeam, ECondition::AtkSpeed, Value(2), Value(3), 0, false, "ef_MotionTrail",
                               false);
            ally->SetCondition(m_eTeam, ECondition::MoveSpeed, Value(2), Value(3), 0, false,
                               "ef_qel_master_wind", true);
        }
    }
};

}  // namespace wl

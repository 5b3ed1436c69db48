#pragma once

#include "battle/entity/entity_controller.h"
#include "battle/skills/skill_forms.h"

namespace wl {

/// Shields the allies around it. Values: radius, the shield's HP, its seconds.
class SkillShield : public InstantSkill {
public:
    SkillShield() : InstantSkill(1) {}

private:
    void Cast() override {
        for (const auto& ally : Allies(Value(1))) {
            ally->SetCondition(m_eTeam, ECondition::Shield, Value(3), Value(2), 0, false, "", false);
        }
    }
};

}  // namespace wl

#pragma once

#include "battle/skills/skill_card.h"

namespace wl {

/// A wall; the obstacle on its template does the blocking. Values: width (only shown), seconds.
class SkillBarrier : public SkillCard {
    void Initialize() override;

    void UpdatePerFrame() override {
        SkillCard::UpdatePerFrame();
        LiveFor(Value(2));
    }
};

}  // namespace wl

#pragma once

#include <string>

#include "core/tables/table_master_skill.h"

namespace wl {

/// One of the five values of a skill card, at level 0.
struct SkillEffect {
    int nameKey = 0;
    float value = 0;
    int fullScale = 1;

    /// A value with a fraction is a share, and shows as a percentage.
    std::string Text() const;
};

SkillEffect EffectOf(const TORVA::TBL::table_master_skill_values& row, std::size_t index);
/// The skill's description in the player's language, with its values filled in.
std::string DescribeSkill(const TORVA::TBL::table_master_skill_values& row);

}  // namespace wl

/*
 * Turns the numbered effect columns of a skill row into indexed values, and those into the text of
 * a skill's description.
 */
#include "core/common/skill_effects.h"

#include <array>
#include <cmath>

#include "core/common/com_util.h"

namespace wl {

using TORVA::TBL::table_master_skill_values;

std::string SkillEffect::Text() const {
    // A value of 0.25 gives "25" and 3 gives "3"; the percent sign is not added here. The "g"
    // format drops trailing zeros.
    return fmt::format("{:g}", value == std::trunc(value) ? value : value * 100);
}

SkillEffect EffectOf(const table_master_skill_values& row, std::size_t index) {
    const std::array<SkillEffect, 5> effects{{
        {row._effect_name1, row._effect_value1, row._effect_value1_max},
        {row._effect_name2, row._effect_value2, row._effect_value2_max},
        {row._effect_name3, row._effect_value3, row._effect_value3_max},
        {row._effect_name4, row._effect_value4, row._effect_value4_max},
        {row._effect_name5, row._effect_value5, row._effect_value5_max},
    }};
    // An index past the fifth gives a default effect, whose text would be "0".
    return index < effects.size() ? effects[index] : SkillEffect();
}

std::string DescribeSkill(const table_master_skill_values& row) {
    const auto shown = [&row](int index) {
        // Columns beyond the row's own count become empty text, so that a placeholder for an
        // unused effect doesn't show a number.
        return index < row._effect_number ? EffectOf(row, index).Text() : "";
    };
    return ComUtil::FormatString(row._skill_dec_key, shown(0), shown(1), shown(2), shown(3), shown(4));
}

}  // namespace wl

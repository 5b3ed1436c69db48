#pragma once

#include <vector>

#include "core/tables/table_master_skill.h"
#include "lobby/shop/item_popup.h"

namespace wl {

/// A skill card's description and effects.
class PopupSkillInfo : public ItemPopup {
public:
    bool Init(const TORVA::TBL::table_master_skill::Row& row);

    Ref<Label> skillName;
    Ref<Sprite> skill;
    Ref<Sprite> skillCost;
    Ref<Label> skillType;
    // One entry for each effect that the popup has room for.
    std::vector<Ref<Label>> itemTitle;
    std::vector<Ref<Slider>> itemProgress;
    std::vector<Ref<Label>> itemLabel;

private:
    void DisplayEffects(const TORVA::TBL::table_master_skill_values& row);
};

}  // namespace wl

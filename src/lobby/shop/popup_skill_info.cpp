#include "lobby/shop/popup_skill_info.h"

#include <array>
#include <cmath>

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_shop.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

namespace wl {

using namespace TORVA::TBL;

namespace {

constexpr std::size_t kEffectCount = 5;

struct Effect {
    int nameKey = 0;
    float value = 0;
    int fullScale = 1;

    /// A value with a fraction is a share, and shows as a percentage.
    std::string Text() const { return fmt::format("{:g}", value == std::trunc(value) ? value : value * 100); }
};

Effect EffectOf(const table_master_skill_values& row, std::size_t index) {
    const std::array<Effect, kEffectCount> effects{{
        {row._effect_name1, row._effect_value1, row._effect_value1_max},
        {row._effect_name2, row._effect_value2, row._effect_value2_max},
        {row._effect_name3, row._effect_value3, row._effect_value3_max},
        {row._effect_name4, row._effect_value4, row._effect_value4_max},
        {row._effect_name5, row._effect_value5, row._effect_value5_max},
    }};
    return index < effects.size() ? effects[index] : Effect();
}

}  // namespace

bool PopupSkillInfo::Init(const table_master_skill::Row& row) {
    if (!row) return false;
    const auto card = table_card_deck::Data::GetItem(row->_key);
    const auto product = table_shop::Data::GetItem(row->_key);
    if (!card || !product) return false;

    skillName->SetText(ComUtil::GetString(row->_skill_name_key));
    skill->SetSprite(card->_card_icon);
    skillCost->SetSprite(CostSprite(card->_cost));
    skillType->SetText(ComUtil::GetString(row->_skill_attribute));
    DisplayEffects(*row);
    Offer(product, DataManager::Instance().IsMyDeck(row->_key));
    return true;
}

void PopupSkillInfo::DisplayEffects(const table_master_skill_values& row) {
    std::array<std::string, kEffectCount> shown;
    for (std::size_t i = 0; i < itemTitle.size(); ++i) {
        const bool bUsed = std::cmp_less(i, row._effect_number);
        itemTitle[i]->Obj().SetActive(bUsed);
        itemProgress[i]->Obj().SetActive(bUsed);
        if (!bUsed) continue;
        const Effect effect = EffectOf(row, i);
        itemTitle[i]->SetText(ComUtil::GetString(effect.nameKey));
        itemProgress[i]->SetValue(effect.value / static_cast<float>(effect.fullScale));
        itemLabel[i]->SetText(effect.Text());
        if (i < shown.size()) shown[i] = effect.Text();
    }
    description->SetText(
        ComUtil::FormatString(row._skill_dec_key, shown[0], shown[1], shown[2], shown[3], shown[4]));
}

}  // namespace wl

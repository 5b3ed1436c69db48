/*
 * Fills a skill's popup from table rows that share one key: the skill, its card for the icon and
 * cost, and its shop product for the offer. Init checks these before it touches a widget, so a
 * false return leaves the popup as it was.
 */
#include "lobby/shop/popup_skill_info.h"

#include <utility>

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_util.h"
#include "core/common/skill_effects.h"
#include "core/player/data_manager.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_shop.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

namespace wl {

using namespace TORVA::TBL;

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
    // The three lists are indexed together, so itemProgress and itemLabel need at least as many
    // entries as itemTitle.
    for (std::size_t i = 0; i < itemTitle.size(); ++i) {
        // Compares by value whatever the signedness. With 2 effects and 4 slots, slots 0 and 1
        // show and 2 and 3 are hidden.
        const bool bUsed = std::cmp_less(i, row._effect_number);
        itemTitle[i]->Obj().SetActive(bUsed);
        itemProgress[i]->Obj().SetActive(bUsed);
        if (!bUsed) continue;
        const SkillEffect effect = EffectOf(row, i);
        itemTitle[i]->SetText(ComUtil::GetString(effect.nameKey));
        // The cast makes this a floating division: 30 out of 120 fills a quarter of the bar.
        itemProgress[i]->SetValue(effect.value / static_cast<float>(effect.fullScale));
        itemLabel[i]->SetText(effect.Text());
    }
    description->SetText(DescribeSkill(row));
}

}  // namespace wl

/*
 * Fills widgets from table rows: card faces, attack type marks, emoticons and league icons. Sprite
 * names are put together from a row's resource name and a suffix, so the art has to follow the
 * same naming.
 */
#include "lobby/common/item_art.h"

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_util.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_league.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {

using namespace TORVA::TBL;

void CardArt::Draw(int key, bool bLit) const {
    const auto row = table_card_deck::Data::GetItem(key);
    if (!row) return;
    SetShown(true);
    name.SetText(ComUtil::GetString(row->_name_key));
    picture.SetSprite(bLit ? row->_card_icon : row->_card_icon + "_D");
    cost.SetSprite(CostSprite(row->_cost, bLit));
    // Only a type of All hides the mark, undoing SetShown(true) for this one part.
    type.Obj().SetActive(UnitAttackType{row->_attack_type} != UnitAttackType::All);
    DrawAttackType(type, row->_attack_type);
}

void CardArt::SetShown(bool bShown) const {
    for (Object* part : {&picture.Obj(), &cost.Obj(), &type.Obj(), &name.Obj()}) part->SetActive(bShown);
}

void DrawAttackType(Sprite& mark, int attackType) {
    const UnitAttackType eType{attackType};
    // The range test relies on the enum listing Near to Air without other types between them.
    if (eType >= UnitAttackType::Near && eType <= UnitAttackType::Air)
        mark.SetSprite("Type_" + EnumName(eType));
}

void DrawEmoticon(const table_emoticon_values& row, Sprite& picture, Sprite& balloon, Label& text) {
    const bool bText = row._emoticon_type != 0;
    balloon.Obj().SetActive(bText);
    picture.Obj().SetActive(!bText);
    if (bText) {
        text.SetText(ComUtil::GetString(row._name_string));
    } else {
        // The trailing 1 is the first animation frame; LobbyEmoticonSlot::CoAni swaps that last
        // character for 2 and back.
        picture.SetSprite(row._emoticon_resource1 + "_S_1");
    }
}

void DrawLeague(Sprite& icon, int leagueKey) {
    if (const auto row = table_league::Data::GetItem(leagueKey)) icon.SetSprite(row->_icon);
}

}  // namespace wl

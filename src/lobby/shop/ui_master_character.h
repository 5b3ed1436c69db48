#pragma once

#include "core/tables/table_master_set.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_unit.h"
#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// A summoner to choose, with the unit and the skill that he brings. Its template is 460 by 720.
class UIMasterCharacter : public Component {
public:
    /// `onChosen` hears the key once the player has confirmed his choice.
    void Init(int MasterCharacterKey, Callback<int> onChosen);
    void OnclickUpdateMasterCharacter();
    void UpdateMasterCharacter();
    void OnClickMasterSkill();
    void OnClickIgras();

    Ref<Sprite> characterTexture;
    Ref<Sprite> masterSkill;
    Ref<Sprite> monIcon;
    Ref<Label> masterName;

private:
    Callback<int> cb;
    TORVA::TBL::table_unit::Row unit;
    TORVA::TBL::table_master_skill::Row skill;
    TORVA::TBL::table_master_set::Row masterTable;
};

}  // namespace wl

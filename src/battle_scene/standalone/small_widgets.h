#pragma once

#include <string>

#include "battle/entity/battle_types.h"
#include "battle_scene/hand/cool_down_button.h"
#include "core/tables/table_unit.h"
#include "net/records/inventory.h"

namespace wl {

class Label;
class Slider;

/// The icon of a condition.
class UIBattleBuff : public Component {
public:
    Ref<Sprite> m_sprBuff;
    bool isBuff = true;
    ECondition eCondition = ECondition::END;

private:
    void OnStart() override;
};

class UIBattleEmoticon : public CoolDownButton {};
class UIBattleEmoticonSlot : public CoolDownButton {};
class UIBattleTutorial : public CoolDownButton {};

// These mark a unit's tile and a list of such tiles.
class UIUnit : public Component {};
class UIUnitList : public Component {};

/// One of a unit's stats, as a named bar.
class UIUnitStateBar : public Component {
public:
    void UpdateBar(const std::string& stateName, float progressValue);

    Ref<Label> stateLabel;
    Ref<Slider> progressBar;
};

/// A unit as it stands in the player's collection.
struct UnitBox {
    TORVA::TBL::table_unit::Row unit;
    AccountDeckVo vo;
    bool unit_lock = false;
};

/// The colour and the sprites that describe a unit.
struct UnitImgPatch {
    Color tagColor;
    std::string unitClass;
    std::string unitType;
    std::string activeSkill;
    std::string passiveSkill;
};

}  // namespace wl

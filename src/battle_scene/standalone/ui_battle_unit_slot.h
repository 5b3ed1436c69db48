#pragma once

#include "core/tables/table_unit.h"
#include "core/tables/table_unit_skill.h"
#include "engine/world/component.h"
#include "engine/world/math.h"

namespace wl {

class Grid;
class InputToEvent;
class Label;
class Sprite;

/// A unit's card: it cools down, bobs while it is chosen, and stands raised while its unit is on the field.
/// Its object needs a hit area.
class UIBattleUnitSlot : public Component {
public:
    enum class SlotState { None, SpawnCool, SpawnPassible, SpawnSelect, RunSkillCool, Run };
    enum class SlotFsm { ENTER, ING, EXIT };

    /// A card that is no unit has no cool times.
    void Initialize(int unit_key);
    void ChangeSlotFsm(SlotState state);
    void DisplayDie() { ChangeSlotFsm(SlotState::SpawnCool); }
    void SelectUnit() {}
    SlotState State() const { return m_CurSlotState; }

    Ref<Sprite> m_sprSkillCoolTime;
    Ref<Sprite> m_sprSpawnCoolTime;
    Ref<Label> m_txtSpawn;
    Ref<Sprite> m_sprSelect;
    Ref<Sprite> m_sprIcon;
    Ref<Sprite> m_sprAttr1;
    Ref<Sprite> m_sprAttr2;
    Ref<Grid> m_Buff;
    Ref<InputToEvent> CamMove;
    TORVA::TBL::table_unit::Row tblData;
    TORVA::TBL::table_unit_skill::Row tblSkillData;
    float m_fSlotMoveSpeed = 80;

private:
    void OnFrame() override;
    void OnSlotPress(bool bPressed);
    void OnSlotDrag(Vec2 /*delta*/) {}
    void OnSlotClick();

    void EnterState();
    void RunState();
    void ExitState();
    /// Sets both cool times, and shows the one that is to run.
    void BeginCoolTime(bool bOnField);
    void ShowAttributes(bool bShow);
    /// True once it is there.
    bool SlideTo(const Vec3& vGoal);
    float SpawnCoolTime() const { return tblData ? tblData->_spawn_cooltime : 0; }
    float SkillCoolTime() const { return tblData ? tblData->_active_cooltime : 0; }

    float m_fSpawnCoolTime = 0;
    float m_fSkillCoolTime = 0;
    SlotState m_CurSlotState = SlotState::None;
    SlotState m_NextSlotState = SlotState::None;
    SlotState m_PrevSlotState = SlotState::None;
    SlotFsm m_CurSlotFsm = SlotFsm::ENTER;
    bool m_bSpanSelectFlag = false;
    Vec3 m_RunPos;
    Vec3 m_NormalPos;
};

}  // namespace wl

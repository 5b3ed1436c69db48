#pragma once

#include "core/tables/table_master_skill.h"
#include "engine/physics/collider.h"
#include "engine/world/callback.h"

namespace wl {

class InputToEvent;
class Label;
class Sprite;

/// Where a held skill is dropped to take it back.
class UIBattleUnitSkillCancel : public Component, public ContactListener {
public:
    /// The callback hears whether the cancel cursor is inside the trigger.
    void SetCb(Callback<bool> Cb) { CbCancel = std::move(Cb); }

private:
    void OnTriggerEnter(Collider& other) override { Report(other, true); }
    void OnTriggerExit(Collider& other) override { Report(other, false); }
    void Report(const Collider& other, bool bInside) const;

    Callback<bool> CbCancel;
};

/// A skill that is held and dragged to aim. Its object needs a hit area.
class SkillButton : public Component {
public:
    Ref<Sprite> m_sprCurSkillIcon;
    Ref<Object> m_rootTooltip;
    Ref<Label> m_tooltipMsg;
    Ref<UIBattleUnitSkillCancel> m_SkillCancelUI;

protected:
    /// Begins to listen to the pointer, with the tooltip and the cancel area hidden.
    void Arm();
    virtual void OnSkillPress(bool /*bPressed*/) {}
    virtual void OnSkillDrag(Vec2 /*delta*/) {}
    void TrackPointer();
    Routine CoLongPress();

    bool m_bSkillPress = false;
    Vec3 m_vSkillDragPos;
    Ref<Object> m_bSkillGroundEffect;  ///< The marker on the ground.
    Ref<InputToEvent> CamMove;

private:
    bool m_bArmed = false;
};

/// The summoner's own skill.
class UIBattleMasterSkill : public SkillButton {
public:
    void Initialize(int master_skill_key);
    void StartCoolTime();

    Ref<Sprite> m_sprCoolTime;

private:
    void OnFrame() override;
    void OnSkillPress(bool bPressed) override;
    void OnSkillDrag(Vec2 delta) override;
    void BeginAim();
    void EndAim();

    float m_fCoolTime = 0;
    bool m_bUpdateCoolTime = false;
    int m_Active_cooltime = 0;
    TORVA::TBL::table_master_skill::Row tblData;
};

/// A unit's skill. It stays dimmed, and pressing it does nothing.
class UIBattleUnitSkill : public SkillButton {
public:
    Ref<Sprite> m_sprDim;
    int tableKey = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace wl

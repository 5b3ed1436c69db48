/*
 * Drives the buttons that are held and dragged to aim a skill. Arm connects the hit area to the
 * virtual press and drag handlers, so the derived class decides what a press does. For the master
 * skill a press starts the aim, OnFrame follows the pointer while it is held, drags turn the
 * ground marker, and the release either cancels or starts the cool-down. During a cool-down
 * presses still work the tooltip, the camera and the cancel area, but not the aim.
 */
#include "battle_scene/standalone/skill_buttons.h"

#include <utility>

#include "battle/entity/effects.h"
#include "battle_scene/placement/input_to_event.h"
#include "battle_scene/standalone/cool_time.h"
#include "core/common/skill_effects.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr const char* kLongPress = "CoLongPress";
constexpr float kLongPressSeconds = 2;
constexpr float kAimReach = 200;
constexpr int kUseTypeAimed = 2;

bool IsPointerOverCancelArea() {
    const Ref<Object> goUnder = Ui::ObjectUnderPointer();
    return goUnder && goUnder->Get<UIBattleUnitSkillCancel>();
}

}  // namespace

void UIBattleUnitSkillCancel::Report(const Collider& other, bool bInside) const {
    if (other.Obj().Tag() == "SkillCancelCursor") CbCancel(bInside);
}

void SkillButton::Arm() {
    CamMove = World::FindComponent<InputToEvent>();
    m_SkillCancelUI->Obj().SetActive(false);
    m_rootTooltip->SetActive(false);
    // Initialize may run again for another skill, so the handlers are connected on the first call
    // only.
    if (std::exchange(m_bArmed, true)) return;

    const Ref<HitArea> area = Obj().Get<HitArea>();
    area->onPress.Add(this, &SkillButton::OnSkillPress);
    area->onDrag.Add(this, &SkillButton::OnSkillDrag);
}

void SkillButton::TrackPointer() {
    const Ray ray = Camera::Main()->RayThrough(Input::Pointer());
    // A ray that hits nothing within reach leaves the last point in place, so the aim keeps its
    // direction.
    if (const auto hit = Physics::Raycast(ray, LayerMask::All(), kAimReach)) m_vSkillDragPos = hit->point;
}

Routine SkillButton::CoLongPress() {
    co_await Seconds(kLongPressSeconds);
    m_rootTooltip->SetActive(true);
}

void UIBattleMasterSkill::Initialize(int master_skill_key) {
    const auto row = TORVA::TBL::table_master_skill::Data::GetItem(master_skill_key);
    if (!row) return Log::Error("Missing Table Data.. Key:{}", master_skill_key);

    tblData = row;
    m_sprCoolTime->SetAmount(0);
    m_fCoolTime = tblData->_skill_cooltime;
    // Whole seconds: 7.5 in the table counts down from 7 in StartCoolTime.
    m_Active_cooltime = static_cast<int>(m_fCoolTime);
    m_sprCurSkillIcon->SetSprite(tblData->_skill_icon_ingame);
    m_tooltipMsg->SetText(DescribeSkill(*tblData));
    Arm();
}

void UIBattleMasterSkill::StartCoolTime() {
    m_sprCoolTime->SetAmount(1);
    m_fCoolTime = m_Active_cooltime;
    m_bUpdateCoolTime = true;
}

void UIBattleMasterSkill::OnFrame() {
    if (m_bSkillPress) {
        TrackPointer();
    } else if (m_bUpdateCoolTime) {
        m_bUpdateCoolTime = CountDown(m_fCoolTime, m_Active_cooltime, *m_sprCoolTime);
    }
}

void UIBattleMasterSkill::OnSkillPress(bool bPressed) {
    Log::Info("OnSkillPress = {}", bPressed ? "True" : "False");
    const bool bCancelled = IsPointerOverCancelArea();  // Asked while the area still shows.
    m_rootTooltip->SetActive(false);
    // Press and release both stop the wait, so letting go before two seconds shows no tooltip, and
    // a new press starts the wait afresh.
    StopRoutine(kLongPress);
    if (bPressed) StartRoutine(kLongPress, CoLongPress());
    if (CamMove) CamMove->BlockMoveCam(bPressed);
    m_SkillCancelUI->Obj().SetActive(bPressed);
    if (m_bUpdateCoolTime) return;

    if (bPressed) return BeginAim();
    EndAim();
    if (!bCancelled) StartCoolTime();
}

void UIBattleMasterSkill::OnSkillDrag(Vec2 /*delta*/) {
    if (m_bUpdateCoolTime || !m_bSkillGroundEffect) return;
    // Only the yaw from the marker to the pointer is used, so a difference in height does not tilt
    // the marker.
    m_bSkillGroundEffect->SetRotation(YawRotation(YawOf(m_vSkillDragPos - m_bSkillGroundEffect->Position())));
}

void UIBattleMasterSkill::BeginAim() {
    // Other use types get no marker, yet their release still starts the cool-down.
    if (tblData->_skill_use_type != kUseTypeAimed) return;
    m_bSkillPress = true;
    m_bSkillGroundEffect = ShowEffect("ef_skill_arround", {});
}

void UIBattleMasterSkill::EndAim() {
    m_bSkillPress = false;
    if (m_bSkillGroundEffect) m_bSkillGroundEffect->Destroy();
}

void UIBattleUnitSkill::OnStart() {
    m_sprDim->Obj().SetActive(true);
    Arm();
}

void UIBattleUnitSkill::OnFrame() {
    if (m_bSkillPress) TrackPointer();
}

}  // namespace wl

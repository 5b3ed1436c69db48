/*
 * Runs a unit's card as a state machine: SlotState says what the card does, and SlotFsm whether
 * that state is being entered, run or left. ChangeSlotFsm only records a request, which OnFrame
 * carries out one phase a frame. The card cools down in SpawnCool, is ready in SpawnPassible and
 * bobs in SpawnSelect after a click. RunSkillCool is requested from outside and passes into Run.
 * Initialize must come first, as the None state does nothing.
 */
#include "battle_scene/standalone/ui_battle_unit_slot.h"

#include <utility>

#include "battle_scene/placement/input_to_event.h"
#include "battle_scene/standalone/cool_time.h"
#include "core/tables/table_card_deck.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/world/world.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

constexpr float kRaise = 20;

}  // namespace

void UIBattleUnitSlot::Initialize(int unit_key) {
    tblData = table_unit::Data::GetItem(unit_key);
    tblSkillData = table_unit_skill::Data::GetItem(unit_key);
    if (const auto card = table_card_deck::Data::GetItem(unit_key)) m_sprIcon->SetSprite(card->_card_icon);
    ShowAttributes(false);
    m_sprSelect->Obj().SetActive(false);
    m_txtSpawn->Obj().SetActive(false);
    // Wherever the card stands at this call becomes its resting place, so call it while the card
    // is not raised.
    m_NormalPos = Obj().LocalPosition();
    m_RunPos = m_NormalPos + kUp * kRaise;
    CamMove = World::FindComponent<InputToEvent>();

    // None means that no handler is connected yet. A later call for another unit finds a different
    // state and does not add them again.
    if (m_CurSlotState == SlotState::None) {
        const Ref<HitArea> area = Obj().Get<HitArea>();
        area->onPress.Add(this, &UIBattleUnitSlot::OnSlotPress);
        area->onDrag.Add(this, &UIBattleUnitSlot::OnSlotDrag);
        area->onClick.Add(this, &UIBattleUnitSlot::OnSlotClick);
    }
    m_CurSlotState = SlotState::SpawnCool;
    m_CurSlotFsm = SlotFsm::ENTER;
}

void UIBattleUnitSlot::ChangeSlotFsm(SlotState state) {
    // A second request before the next frame replaces the first. Asking for the current state
    // leaves and re-enters it, so DisplayDie during SpawnCool starts the cool-down over.
    m_NextSlotState = state;
    m_CurSlotFsm = SlotFsm::EXIT;
}

void UIBattleUnitSlot::OnSlotPress(bool bPressed) {
    if (CamMove) CamMove->BlockMoveCam(bPressed);
}

void UIBattleUnitSlot::OnSlotClick() {
    if (m_CurSlotState == SlotState::SpawnPassible) ChangeSlotFsm(SlotState::SpawnSelect);
}

void UIBattleUnitSlot::OnFrame() {
    switch (m_CurSlotFsm) {
        case SlotFsm::ENTER:
            EnterState();
            // Set after EnterState, so a ChangeSlotFsm call made in there would be overwritten.
            m_CurSlotFsm = SlotFsm::ING;
            break;
        case SlotFsm::ING:
            RunState();
            break;
        case SlotFsm::EXIT:
            ExitState();
            // If a count ends in frame 10, its state is left in frame 11, and the next one is
            // entered in 12 and run from 13.
            m_PrevSlotState = std::exchange(m_CurSlotState, m_NextSlotState);
            m_CurSlotFsm = SlotFsm::ENTER;
            break;
    }
}

void UIBattleUnitSlot::EnterState() {
    switch (m_CurSlotState) {
        case SlotState::SpawnCool:
            BeginCoolTime(false);
            break;
        case SlotState::RunSkillCool:
            BeginCoolTime(true);
            break;
        case SlotState::SpawnSelect:
            // False sends the card up first; at the default speed of 80 the raise of 20 takes a
            // quarter of a second. The text is then shown again below, because leaving
            // SpawnPassible has hidden it.
            m_bSpanSelectFlag = false;
            [[fallthrough]];
        case SlotState::SpawnPassible:
            m_txtSpawn->Obj().SetActive(true);
            break;
        case SlotState::None:
        case SlotState::Run:
            break;
    }
}

void UIBattleUnitSlot::RunState() {
    switch (m_CurSlotState) {
        case SlotState::SpawnCool:
            SlideTo(m_NormalPos);
            if (!CountDown(m_fSpawnCoolTime, SpawnCoolTime(), *m_sprSpawnCoolTime)) {
                ChangeSlotFsm(SlotState::SpawnPassible);
            }
            break;
        case SlotState::SpawnPassible:
            SlideTo(m_NormalPos);
            break;
        case SlotState::SpawnSelect:
            if (SlideTo(m_bSpanSelectFlag ? m_NormalPos : m_RunPos)) m_bSpanSelectFlag = !m_bSpanSelectFlag;
            break;
        case SlotState::RunSkillCool:
            SlideTo(m_RunPos);
            if (!CountDown(m_fSkillCoolTime, SkillCoolTime(), *m_sprSkillCoolTime))
                ChangeSlotFsm(SlotState::Run);
            break;
        case SlotState::Run:
            SlideTo(m_RunPos);
            break;
        case SlotState::None:
            break;
    }
}

void UIBattleUnitSlot::ExitState() {
    if (m_CurSlotState == SlotState::SpawnPassible || m_CurSlotState == SlotState::SpawnSelect) {
        m_txtSpawn->Obj().SetActive(false);
    }
}

void UIBattleUnitSlot::BeginCoolTime(bool bOnField) {
    ShowAttributes(bOnField);
    m_fSpawnCoolTime = SpawnCoolTime();
    m_fSkillCoolTime = SkillCoolTime();
    m_sprSpawnCoolTime->SetAmount(bOnField ? 0 : 1);
    m_sprSkillCoolTime->SetAmount(bOnField ? 1 : 0);
}

void UIBattleUnitSlot::ShowAttributes(bool bShow) {
    m_sprAttr1->Obj().SetActive(bShow);
    m_sprAttr2->Obj().SetActive(bShow);
}

bool UIBattleUnitSlot::SlideTo(const Vec3& vGoal) {
    Obj().SetLocalPosition(MoveTowards(Obj().LocalPosition(), vGoal, m_fSlotMoveSpeed * Clock::Delta()));
    // The bob turns round on this match, so MoveTowards has to land on the goal and not just near
    // it.
    return Obj().LocalPosition() == vGoal;
}

}  // namespace wl

/*
 * Walks the player through the tutorial's lessons. Each lesson is a run of step groups: SayNext
 * advances a group's texts, and once they are used up the handler opens the next group or calls
 * EndLesson, which raises CEventTuto with the depth reached and closes the popup. Steps 2, 5 and 8
 * lay a copy of a card or its upgrade button over the one in the hand and point at it. OpenStep2
 * and OpenStep5 must run before the taps that use tutorial_slot and tutorial_slot2.
 */
#include "battle_scene/tutorial/popup_game_tuto.h"

#include "battle_scene/hand/battle_card_deck.h"
#include "battle_scene/hand/battle_slot_kinds.h"
#include "battle_scene/hand/cost_sprite.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/tutorial/lessons.h"
#include "battle_scene/world_hud/hud_follow_target.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/resources/resource_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/room/room.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

/// A run of keys in the string table.
struct Texts {
    int nFirst;
    int nLast;
};

/// Shows the group with its next text. Once all are said it hides the group and gives false.
bool SayNext(Object& step, Label& label, int& nSaid, const Texts& texts) {
    // Both ends count. With {526, 527} and nothing said yet, two calls show 526 and 527, and the
    // third finds 528 past the end and hides the group.
    const bool bMore = texts.nFirst + nSaid <= texts.nLast;
    if (bMore) label.SetStringKey(texts.nFirst + nSaid++);
    step.SetActive(bMore);
    return bMore;
}

Object& PointAt(Object& target) {
    Object& pointer = *ResourceManager::Instance().CreateObject(EResourceLoadType::Effect,
                                                                "ef_ui_hereCircle_001", target.Position());
    pointer.SetParent(&target);
    pointer.SetLayerOfTree(target.GetLayer());
    // Set after the parenting, so the pointer sits at the target's own origin and takes on its
    // scale.
    pointer.SetLocalPosition(Vec3(0));
    pointer.SetLocalScale(Vec3(1));
    return pointer;
}

/// The taps are for the step's own button, which lies below the copy.
void LayOver(Object& copy, Object& original) {
    copy.SetPosition(original.Position());
    copy.Add<HUDFollowTarget>().m_Target = original;
    // Inactive areas are included, so one that is switched on later takes no taps either.
    for (const auto& area : copy.GetAllInTree<HitArea>(Search::IncludeInactive)) area->SetEnabled(false);
}

BattleSlot& SlotOfHand(int nIndex) { return *BattleHud::OnScreen()->m_CardDeck->m_listSlot.at(nIndex); }

}  // namespace

void PopupGameTuto::OnCreate() {
    UIBase::OnCreate();
    CEventManager::Instance().AddListener(this, &PopupGameTuto::OnCardPlaced);
}

// A tap on the field may miss, so these two steps wait for the card itself.
void PopupGameTuto::OnCardPlaced(const CEventCardCall&) {
    // Only an open step may end; a card placed during another step changes nothing here.
    if (m_Step3->IsActiveSelf()) OnClickStep3();
    if (m_Step6->IsActiveSelf()) OnClickStep6();
}

void PopupGameTuto::OnClickStep1() {
    if (!SayNext(*m_Step1, *m_Step1_Label, step1, {526, 527})) EndLesson(*m_Step1, Lessons::kGreeted);
}

void PopupGameTuto::OnClickStep1_2() {
    if (!SayNext(*m_Step1_2, *m_Step1_2_Label, step1_2, {528, 529})) OpenStep2();
}

void PopupGameTuto::OpenStep2() {
    m_Step2->SetActive(true);
    tutorial_slot = CopySlot(*m_Step2, EUIComponent::BattleSlotUnit, Lessons::kBearSlot).As<BattleSlotUnit>();
}

void PopupGameTuto::OnClickStep2() {
    // The copy's hit areas are off and the step's button took the tap, so the click is handed to
    // the copy here.
    tutorial_slot->OnClickSlot();
    m_Step2->SetActive(false);
    m_Step3->SetActive(true);
}

void PopupGameTuto::OnClickStep3() { EndLesson(*m_Step3, Lessons::kUnitPlaced); }

void PopupGameTuto::OnClickStep4() {
    if (!SayNext(*m_Step4, *m_Step4_Label, step4, {530, 531})) OpenStep5();
}

void PopupGameTuto::OpenStep5() {
    m_Step5->SetActive(true);
    tutorial_slot2 =
        CopySlot(*m_Step5, EUIComponent::BattleSlotSkill, Lessons::kShieldSlot).As<BattleSlotSkill>();
}

void PopupGameTuto::OnClickStep5() {
    tutorial_slot2->OnClickSlot();
    m_Step5->SetActive(false);
    m_Step6->SetActive(true);

    Object& pointer = PointAt(*m_Step6);
    // PointAt sets the scale to 1, so the larger one has to follow it. With no bear on the field
    // the pointer stays on the step itself.
    pointer.SetLocalScale({2, 2, 0});
    if (const Ref<Object> bear = Lessons::FindBear()) pointer.Add<HUDFollowTarget>().m_Target = bear;
}

void PopupGameTuto::OnClickStep6() { EndLesson(*m_Step6, Lessons::kSkillCast); }

void PopupGameTuto::OnClickStep7() {
    if (!SayNext(*m_Step7, *m_Step7_Label, step7, {532, 534})) OpenStep8();
}

void PopupGameTuto::OpenStep8() {
    m_Step8->SetActive(true);
    const Ref<Object> button = SlotOfHand(Lessons::kBearSlot).GetUpButton();
    const Ref<Object> copied = button ? Clone(*button, {.parent = &*m_Step8}) : nullptr;
    if (!copied) return;  // The step's own target still takes the tap.
    Object& copy = *copied;
    LayOver(copy, *button);

    Object& face = *copy.FindChild("m_sprUpButton");
    // The face and the price are set on the copy alone, so the button in the hand keeps its own
    // look.
    face.Get<Sprite>()->SetSprite("Card_Btn_Use");
    const int nPrice = BattleHud::OnScreen()->GetCardInfo(Lessons::kBearSlot).nUpgradeCost;
    face.FindChild("m_sprUpCost")->Get<Sprite>()->SetSprite(CostSprite(nPrice, true));
    PointAt(face);
}

void PopupGameTuto::OnClickStep8() { EndLesson(*m_Step8, Lessons::kUpgradeChosen); }

void PopupGameTuto::OnClickStep9() {
    if (!SayNext(*m_Step9, *m_Step9_Label, step9, {535, 543})) EndLesson(*m_Step9, Lessons::kAllTaught);
}

// Skipping raises no CEventTuto; it just leaves the room.
void PopupGameTuto::OnClickSkip() { Room::Disconnect(); }

// The copy gets the same place and card as the slot in the hand, with its upgrade button hidden.
// Gives null when the component cannot be added, and then nothing is laid over the hand.
Ref<BattleSlot> PopupGameTuto::CopySlot(Object& step, EUIComponent eTemplate, int nIndex) {
    const BattleHud& hud = *BattleHud::OnScreen();
    const BattleCard& cCard = hud.GetCardInfo(nIndex);
    const Ref<BattleSlot> copy = m_UIMgr->AddComponentTo<BattleSlot>(step, eTemplate);
    if (!copy) return nullptr;
    copy->Initialize(nIndex, cCard, {});
    copy->SetCost(hud.GetTotalCost(), cCard.nLevel);
    if (const Ref<Object> button = copy->GetUpButton()) button->SetActive(false);
    LayOver(copy->Obj(), SlotOfHand(nIndex).Obj());
    PointAt(copy->Obj());
    return copy;
}

void PopupGameTuto::EndLesson(Object& step, int depth) {
    // Hidden first: OnCardPlaced tests whether the step is active, so a later card event cannot
    // end the same lesson twice.
    step.SetActive(false);
    CEventManager::Instance().ExcuteEvent(CEventTuto(depth));
    Close();
}

}  // namespace wl

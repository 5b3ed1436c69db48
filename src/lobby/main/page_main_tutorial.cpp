/*
 * Runs the guided tour as overlay steps on one panel, with step 0 serving as a separate lobby info
 * screen. The real card and popup stay untouched underneath: CopyFirstSlot and OpenCopy place
 * copies on the step, and the copies' callbacks lead to the next step. The path is card, info
 * popup, purchase, card again, use, and finally a swap with the first card of the deck.
 * EndTutorial removes the copies, whichever step the player leaves from.
 */
#include "core/player/data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_unit.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/common/item_art.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/deck/ui_lobby_deck_slot.h"
#include "lobby/deck/ui_lobby_inven_slot.h"
#include "lobby/main/page_main.h"
#include "lobby/shop/popup_skill_info.h"
#include "lobby/shop/popup_unit_info.h"
#include "net/api/account.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

constexpr float kFadeStep = 0.03f;
constexpr Vec3 kSlotScale{1.2f, 1.2f, 1};
constexpr float kPopupScale = 0.92f;
constexpr Vec3 kBelowAdvice{0, -60, 0};
constexpr Vec3 kOnUseButton{0, -70, 0};

// The pointer becomes a child of its target and moves along with it.
Ref<Object> PointAt(Object& target) {
    const auto pointer =
        ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, "ef_ui_hereCircle_001", Vec3(0));
    pointer->SetParent(&target, Object::Keep::LocalPose);
    return pointer;
}

Routine CoFadeIn(Ref<Widget> widget) {
    for (float alpha = 0; alpha <= 1; alpha += kFadeStep) {
        widget->SetAlpha(alpha);
        co_await NextFrame();
    }
    // Steps of 0.03 end the loop after 34 frames at about 0.99, so full opacity is set explicitly.
    widget->SetAlpha(1);
}

/// A popup of the step's own, behind the step's other children, with `buy` laid over its price.
template <class Popup, class Row>
Ref<Popup> OpenCopy(EUIDialog eDialog, const Row& row, Object& step, Object& buy) {
    Object& copy = Instantiate(*ResourceManager::Instance().LoadPrefabUIDialog(eDialog), {.parent = &step});
    copy.SetSiblingIndex(0);
    copy.SetLocalPosition(kBelowAdvice);
    copy.SetLocalScale(Vec3(kPopupScale));
    // The step has its own way out.
    if (const auto close = copy.FindInTree("Close")) close->SetActive(false);
    const Ref<Popup> popup = copy.Get<Popup>();
    popup->Init(row);
    popup->Open();

    // Measured at the size that the popup is about to pop up to.
    Vec3 price(0);
    // Adds up the local positions from the price to the copy's root, leaving out the scales in
    // between, which the opening popup may still be changing. A price at (10, 20) in a parent at
    // (0, -100) gives (10, -80), and ToWorld then applies the copy's own 0.92 scale. The price has
    // to lie below the copy, since reaching it is what ends the walk.
    for (Ref<Object> at = popup->goldPrice->Obj(); at.Get() != &copy; at = at->Parent()) {
        price += at->LocalPosition();
    }
    buy.SetPosition(copy.ToWorld(price));
    PointAt(popup->goldPrice->Obj());
    return popup;
}

// Clearing the Ref lets later code ask whether a copy exists, and makes a second call harmless.
template <class Copy>
void Discard(Ref<Copy>& copy) {
    if (copy) copy->Obj().Destroy();
    copy = nullptr;
}

}  // namespace

void PageMain::ShowTutorialStep(Object& step) {
    TutorialPanel->SetActive(true);
    for (const auto& other :
         {TutorialStep0, TutorialStep1, TutorialStep2, TutorialStep3, TutorialStep4, TutorialStep5}) {
        other->SetActive(other.Get() == &step);
    }
}

void PageMain::EndTutorial() {
    Discard(tutorial_slot);
    Discard(tutorial_popup_unit);
    Discard(tutorial_popup_skill);
    // This pointer hangs on the real deck card, so it has to be removed by itself, whereas
    // focuseStep3 is a child of the discarded slot copy.
    if (focuseStep5) focuseStep5->Destroy();
    TutorialPanel->SetActive(false);
}

void PageMain::ShowLobbyInfo() {
    ShowTutorialStep(*TutorialStep0);
    StartRoutine(CoFadeIn(TutorialStep0->Get<Widget>()));
    DefaultClickSound();
}

void PageMain::CloseLobbyInfo() {
    // The last step's swap mode would else turn the next tap on the deck into a swap.
    if (TutorialStep5->IsActive()) m_PageLobby->Redraw();
    TutorialStep0->SetActive(false);
    EndTutorial();
    DefaultClickSound();
}

void PageMain::ShowTutorial() {
    // SlideTo would refuse the lobby tab during a slide, and the tour would open over the wrong
    // page.
    if (isShow || isHide) return;
    // The tour points at the top of the card inventory.
    OnClickLobby();
    m_PageLobby->OnClickTabCard();
    m_PageLobby->m_ScrollView->ResetPosition();

    ShowTutorialStep(*TutorialStep1);
    StartRoutine(CoFadeIn(TutorialStep1->Get<Widget>()));
    ReqTutorial().SendRequest();
    // The tour counts as seen from its start, so closing it early does not bring it back. Both
    // copies of the account flag are set without waiting for the answer.
    m_DataMgr->m_MyInfo.tutorial = cAccount.tutorial = true;
}

// The callbacks decide what the copy can do in the given step; an empty one leaves that button
// without a follow-up. On false the callers end the tour, because there would be nothing to tap.
bool PageMain::CopyFirstSlot(Object& step, Callback<int> onInfo, Callback<int> onSlot, Callback<int> onUse) {
    const auto first = m_PageLobby->m_Grid->Obj().GetInTree<UILobbyInvenSlot>();
    if (!first) return false;
    // Step 4 calls this again while the copy from step 2 still exists.
    Discard(tutorial_slot);
    tutorial_slot = m_UIMgr->AddComponentTo<UILobbyInvenSlot>(step, EUIComponent::UILobbyInvenSlot);
    if (!tutorial_slot) return false;
    tutorial_slot->init(first->m_Key, first->m_CardType, std::move(onInfo), std::move(onSlot),
                        std::move(onUse));
    // Taken in world space, since the copy and the original have different parents.
    tutorial_slot->Obj().SetPosition(first->Obj().Position());
    tutorial_slot->Obj().SetLocalScale(kSlotScale);
    focuseStep3 = PointAt(tutorial_slot->Obj());
    // Kept for the purchase check in step 3 and for ResponseBuy, which redraws the copy by this
    // key.
    tutorial_deck_key = first->m_Key;
    return true;
}

void PageMain::OnClickTutorialStep1() {
    if (isShow) return;  // The cards are not in their places yet.
    ShowTutorialStep(*TutorialStep2);
    const Callback<int> onSlot{this, [this](int) { OnClickTutorialStep2(); }};
    if (!CopyFirstSlot(*TutorialStep2, {this, &PageMain::OnClickTutorialStep3_1}, onSlot, {})) EndTutorial();
}

// Tapping the card only selects it and moves the pointer on to its info button; that button's
// callback opens step 3.
void PageMain::OnClickTutorialStep2() {
    tutorial_slot->Select(true);
    focuseStep3->SetPosition(tutorial_slot->m_BtnInfo->Position());
}

void PageMain::OnClickTutorialStep3_1(int key) {
    if (key <= 0) return EndTutorial();
    ShowTutorialStep(*TutorialStep3);
    // Keys up to kLastSkillKey are skills and those above it are units, each with its own table
    // and popup.
    if (key > kLastSkillKey) {
        tutorial_popup_unit = OpenCopy<PopupUnitInfo>(
            EUIDialog::PopupUnitInfo, table_unit::Data::GetItem(key), *TutorialStep3, *m_TutorialBuy);
    } else {
        tutorial_popup_skill =
            OpenCopy<PopupSkillInfo>(EUIDialog::PopupSkillInfo, table_master_skill::Data::GetItem(key),
                                     *TutorialStep3, *m_TutorialBuy);
    }
    m_TutorialOwned->SetActive(m_DataMgr->IsMyDeck(key));
}

void PageMain::OnClickTutorialStep3_2() {
    ShowTutorialStep(*TutorialStep4);
    // An owned card skips the purchase and the tour simply moves on. Otherwise the popup that step
    // 3 opened does the buying, always for gold; the other Ref is null.
    if (!m_DataMgr->IsMyDeck(tutorial_deck_key)) {
        if (tutorial_popup_unit) tutorial_popup_unit->OnClickBuy(static_cast<int>(PriceType::Gold));
        if (tutorial_popup_skill) tutorial_popup_skill->OnClickBuy(static_cast<int>(PriceType::Gold));
    }
    const Callback<int> onSlot{this, [this](int) { OnTutorialStep3_3(); }};
    if (!CopyFirstSlot(*TutorialStep4, {}, onSlot, {this, &PageMain::OnClickTutorialStep4})) EndTutorial();
}

void PageMain::OnTutorialStep3_3() {
    tutorial_slot->Select(true);
    // Local this time, because the pointer is a child of the slot copy: 70 units below its origin.
    focuseStep3->SetLocalPosition(kOnUseButton);
}

void PageMain::OnClickTutorialStep4(int key) {
    // Puts the deck into swap mode with this card, which the deck click in step 5 completes.
    // Leaving before that needs the Redraw in CloseLobbyInfo.
    m_PageLobby->OnClickInvenCardUse(key);
    ShowTutorialStep(*TutorialStep5);
    Object& firstReady = m_PageLobby->m_Deck[0]->Obj();
    focuseStep5 = PointAt(firstReady);
    m_TutorialSwap->SetPosition(firstReady.Position());
}

void PageMain::OnClickTutorialStep5() {
    TutorialStep5->SetActive(false);
    EndTutorial();
    // Stands for the player's tap on the first deck card, which the overlay button covered.
    m_PageLobby->OnClickDeck(m_PageLobby->m_Deck[0]->m_Key);
}

}  // namespace wl

/*
 * Builds the cards of the battle hand, the preview card and the round cooldown button, and
 * registers them as templates. The three hand slots share BuildSlot, which stacks a dimmed face
 * with a cooldown shade and an active face that takes taps, then hangs a level-up button below.
 * The widgets are stored in the slot component's fields, through which it drives them later. The
 * level-up button is instantiated by template name, so that template must be registered before a
 * slot is built.
 */
#include "battle_scene/hand/battle_minion.h"
#include "battle_scene/hand/battle_slot_kinds.h"
#include "battle_scene/hand/deck_preview_slot.h"
#include "content/ui/battle/hud_parts.h"
#include "engine/ui/tween.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

constexpr float kCardScale = 0.82f;
constexpr Vec2 kSlotSize = kCardSize * kCardScale;
constexpr int kLevels = 3;
constexpr const char* kLevelUpButton = "UI/Component/LevelUpButton";

/// Stars along the card's foot, and the level in its corner.
void AddLevel(Object& card, BattleSlot::SlotDisplay& face) {
    Object& stars = AddGroup(card, "goLevels", {0, -78});
    for (int i = 0; i < kLevels; ++i) {
        // The offset i - 1 centres exactly three stars, at x -42, 0 and 42; another value of
        // kLevels needs another offset. The stars are 46 wide and so overlap by 4.
        const Box box{{(i - 1) * 42, 0}, {46, 46}};
        AddIcon(stars, "Socket", box, "Card_Level_Off").SetAlpha(0.55f);
        // The faint socket stays visible, while the lit star over it starts hidden. The list runs
        // from left to right, so goLevels[0] is the leftmost star.
        face.goLevels.push_back(AddIcon(stars, "Level", box, "Card_Level_On").Obj());
        face.goLevels.back()->SetActive(false);
    }
    face.lbUpValue = AddText(card, "lbUpValue", {{52, -32}, {70, 52}}, {.color = kGold, .fontSize = 44});
}

BattleSlot::SlotDisplay AddFace(Object& root, const char* frame) {
    const CardFaceParts card = AddCardFace(root, "Card", {},
                                           {.scale = kCardScale,
                                            .picture = "sprIcon",
                                            .frame = "tFrame",
                                            .cost = "sprCost",
                                            .type = "",
                                            .name = ""});
    card.frame->SetSprite(frame);
    // goRoot is the group passed in, not the card inside it. For the active face that group also
    // carries the tap area, so deactivating it removes the picture and the taps together.
    BattleSlot::SlotDisplay face{
        .goRoot = root, .tFrame = card.frame->Obj(), .sprIcon = card.picture, .sprCost = card.cost};
    AddLevel(card.root, face);
    return face;
}

/// A shade that sweeps off the picture, with the seconds left.
void AddCooldown(BattleSlot& slot, Object& card) {
    Sprite& shade = AddPanel(card, "m_sprCoolTime", {.size = kCardPictureSize}, kSolidSprite);
    shade.SetColor(Hex(0x0a0f1a, 0.6f));
    shade.SetFill(Fill::CounterClockwise);
    constexpr int kAbovePicture = 2;
    // A new child goes to the end of the list, which would put the shade over the whole card.
    // Index 2 moves it behind the later children, among them the level stars that AddFace has
    // already added. The seconds are created after this and so stay above the shade.
    shade.Obj().SetSiblingIndex(kAbovePicture);
    slot.m_sprCoolTime = shade;
    slot.m_lbCoolTime = AddText(card, "m_lbCoolTime", {{0, 14}, {150, 110}}, {.fontSize = 88});
    shade.Obj().SetActive(false);
    slot.m_lbCoolTime->Obj().SetActive(false);
}

// A template of its own, so that the tutorial can copy it.
void BuildLevelUpButton(Object& root) {
    // The callback is empty because the template knows no slot; AddLevelUpButton attaches the
    // click to each copy.
    MakeTappable(root, {150, kTouchSize}, {});
    Sprite& face = AddIcon(root, "m_sprUpButton", {{0, 12}, {128, 65}}, "Card_Btn_Use");
    AddIcon(face.Obj(), "m_sprUpCost", {{22, 4}, {50, 58}}, "Card_Cost_00");
}

void AddLevelUpButton(BattleSlot& slot) {
    // The button's centre lies 34 below the lower edge of the scaled card.
    const Vec3 at{0, -kSlotSize.y / 2 - 34, 0};
    Object& button = *Instantiate(kLevelUpButton, {.position = at, .parent = &slot.Obj()});
    button.SetName("OnClickLevelUp");
    button.Get<Button>()->onClick.Add(&slot, &BattleSlot::OnClickLevelUp);
    // These paths rely on the names given in BuildLevelUpButton, where the cost icon is a child of
    // the face and not of the root. A rename or a move there must be repeated here.
    slot.m_sprUpButton = button.FindChild("m_sprUpButton")->Get<Sprite>();
    slot.m_sprUpCost = button.FindChild("m_sprUpButton/m_sprUpCost")->Get<Sprite>();
}

void BuildSlot(BattleSlot& slot, const char* frame) {
    Object& root = slot.Obj();
    // Shrinks the slot from 1.14 to its normal size, but only when something plays it, as autoPlay
    // is off.
    root.Add<ScaleTween>(Vec3(1.14f), Vec3(1),
                         TweenDef{.seconds = 0.25f, .easing = Easing::Out, .autoPlay = false});
    slot.m_goSelected = AddPanel(root, "m_goSelected", {.size = kSlotSize + 48.f}, "Card_Select").Obj();
    slot.m_goSelected->SetActive(false);

    // Only the active face takes taps, so nothing can be played unpaid or while it cools down.
    Object& dimmed = AddGroup(root, "Dimmed");
    slot.m_DeckSlot[BattleSlot::kDimmedFace] = AddFace(dimmed, "Card_Frame_Dimmed");
    // Child(0) is the card that AddFace has just put into the group, so this call must follow
    // AddFace, and nothing may be added to the group ahead of the card.
    AddCooldown(slot, dimmed.Child(0));
    Object& active = AddGroup(root, "OnClickSlot");
    MakeTappable(active, kSlotSize, {&slot, &BattleSlot::OnClickSlot});
    slot.m_DeckSlot[BattleSlot::kActiveFace] = AddFace(active, frame);
    AddLevelUpButton(slot);
}

void BuildUnitSlot(Object& root) {
    auto& slot = root.Add<BattleSlotUnit>();
    BuildSlot(slot, "Card_Frame");
    // Half the slot size is its upper right corner, and subtracting 16 on both axes draws the
    // icon's centre inwards from it.
    slot.m_sprAtkType = AddIcon(root, "m_sprAtkType", {kSlotSize / 2.f - 16.f, {52, 54}}, "Type_Near");
}

void BuildPreview(Object& root) {
    // Unlike the faces in the hand, the preview asks for all five card parts by name and leaves
    // the scale at its default. It gets no tap handler and no cooldown here.
    auto& preview = root.Add<DeckPreviewSlot>();
    const CardFaceParts card = AddCardFace(root, "Card", {},
                                           {.picture = "m_sprIcon",
                                            .frame = "m_sprFrame",
                                            .cost = "m_sprCost",
                                            .type = "m_sprAtkType",
                                            .name = "m_lbName"});
    preview.m_sprIcon = card.picture;
    preview.m_sprFrame = card.frame;
    preview.m_sprCost = card.cost;
    preview.m_sprAtkType = card.type;
    preview.m_lbName = card.name;
}

}  // namespace

// Works on the CoolDownButton base, so any button derived from it can take this face. A tap on the
// main button goes to OnClickSlot, and a tap on an arrow goes to OnClickDirection with its lane.
void HudParts::AddCoolDownFace(CoolDownButton& slot, const char* icon) {
    Object& root = slot.Obj();
    Object& button = AddIconButton(root, "OnClickSlot", {}, {&slot, &CoolDownButton::OnClickSlot}, icon).root;
    slot.m_sprCoolTime = AddIcon(button, "m_sprCoolTime", {.size = {100, 100}}, "Circle");
    slot.m_sprCoolTime->SetColor(Hex(0x0a0f1a, 0.6f));
    slot.m_sprCoolTime->SetFill(Fill::CounterClockwise);

    slot.m_goDirection = AddGroup(root, "m_goDirection", {0, 120});
    // The arrows start hidden as a group, so showing them takes a single switch on m_goDirection.
    slot.m_goDirection->SetActive(false);
    const char* const kArrows[] = {"Icon_Up", "Icon_Down", "Icon_Right"};
    // The position in kArrows is the lane number passed on, so reordering the icons changes what
    // each one means. Lanes 0, 1 and 2 sit at x -110, 0 and 110.
    for (int lane = 0; lane < std::ssize(kArrows); ++lane) {
        // The lane is captured by value, so each arrow keeps its own number after the loop ends.
        // The slot is captured by reference and must live as long as the buttons, which hang below
        // its own object.
        AddIconButton(*slot.m_goDirection, "OnClickDirection", {(lane - 1) * 110, 0},
                      {&slot, [&slot, lane] { slot.OnClickDirection(lane); }}, kArrows[lane], Tone::Green);
    }
}

void HudParts::RegisterCardSlots() {
    Templates::Register(kLevelUpButton, BuildLevelUpButton);
    Templates::Register("UI/Component/BattleSlotMinion",
                        [](Object& root) { BuildSlot(root.Add<BattleSlotMinion>(), "Card_Frame_minion"); });
    Templates::Register("UI/Component/BattleSlotSkill",
                        [](Object& root) { BuildSlot(root.Add<BattleSlotSkill>(), "Card_Frame_skill"); });
    Templates::Register("UI/Component/BattleSlotUnit", BuildUnitSlot);
    Templates::Register("UI/Component/DeckPreviewSlot", BuildPreview);
    Templates::Register("UI/Component/BattleMinion",
                        [](Object& root) { AddCoolDownFace(root.Add<BattleMinion>(), "Icon_Paw"); });
}

}  // namespace wl

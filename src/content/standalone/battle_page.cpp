/*
 * Builds the battle page: score board and messages at the top, and a hand of unit slots at the
 * bottom between the minion spawner and the master skill. The helpers create a component, fill its
 * members with the widgets it drives and return it, and `BuildPage` stores those results in the
 * page. The unit skill button is a template of its own, but shares its face with the master skill.
 * Parts are added from back to front, so the order of calls decides what covers what.
 */
#include "battle_scene/standalone/skill_buttons.h"
#include "battle_scene/standalone/ui_battle.h"
#include "battle_scene/standalone/ui_battle_minion.h"
#include "battle_scene/standalone/ui_battle_score.h"
#include "battle_scene/standalone/ui_battle_system_message.h"
#include "battle_scene/standalone/ui_battle_unit_slot.h"
#include "content/standalone/captions.h"
#include "content/standalone/standalone.h"
#include "content/ui/battle/hud_parts.h"
#include "content/ui/theme/theme.h"
#include "core/common/com_type.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;
using HudParts::AddAnchor;

constexpr Color kShade = Hex(0x0a0f1a, 0.65f);
// Slots for units and skills are alike and share one row, so tray and positions are derived from
// this sum.
constexpr int kSlots = ComType::MAX_UNIT_SLOT + ComType::MAX_Skill_SLOT;

/// A shade that a cool time sweeps away.
Sprite& AddSweep(Object& parent, std::string name, const Vec2& size, std::string shape,
                 const Color& color = kShade) {
    // The filled share is the part still covered: 0, as set here, leaves the picture clear, and 1
    // covers it whole.
    return parent.AddChild(std::move(name))
        .Add<Sprite>(SpriteDef{.name = std::move(shape),
                               .size = size,
                               .color = color,
                               .fill = Fill::CounterClockwise,
                               .amount = 0});
}

/// A card whose frame is left to the caller, who first lays the sweeps over the picture.
Sprite& AddUnframedCard(Object& parent) {
    // The picture child is named "m_sprIcon", and the caller keeps the returned sprite to change
    // it later.
    return *AddCardFace(parent, "Face", {},
                        {.picture = "m_sprIcon", .frame = "", .cost = "", .type = "", .name = ""})
                .picture;
}

UIBattleUnitSlot& AddUnitSlot(Object& parent, const Vec2& at) {
    Object& root = AddGroup(parent, "m_UnitSlot", at);
    auto& slot = root.Add<UIBattleUnitSlot>();
    MakeTappable(root, kCardSize, {});
    // Added before the card so that it lies behind it. Being 44 units larger, it shows as a rim of
    // 22 on each side.
    slot.m_sprSelect = AddPanel(root, "m_sprSelect", {.size = kCardSize + 44.f}, "Card_Select");
    slot.m_sprIcon = AddUnframedCard(root);
    slot.m_sprSpawnCoolTime = AddSweep(root, "m_sprSpawnCoolTime", kCardPictureSize, kSolidSprite);
    // A second sweep over the same area, in blue, which tells the skill's cool time from the dark
    // one for spawning.
    slot.m_sprSkillCoolTime =
        AddSweep(root, "m_sprSkillCoolTime", kCardPictureSize, kSolidSprite, Hex(0x1450b0, 0.6f));
    // Comes after both sweeps, so the shade darkens the picture and leaves the frame untouched.
    AddPanel(root, "Frame", {.size = kCardSize}, "Card_Frame");
    slot.m_sprAttr1 = AddIcon(root, "m_sprAttr1", {{-74, 98}, {64, 64}}, "Icon_Attack");
    slot.m_sprAttr2 = AddIcon(root, "m_sprAttr2", {{74, 98}, {64, 64}}, "Icon_Defence");
    slot.m_txtSpawn =
        AddText(root, "m_txtSpawn", {{0, -78}, {168, 54}}, {.key = Caption::kReady, .color = kGold});
    slot.m_Buff = AddGroup(root, "m_Buff", {0, 160})
                      .Add<Grid>(GridDef{.cell = {60, 60}, .columns = 0, .align = Align::Center});

    // Until it is given a card.
    for (Object* part : {&slot.m_sprSelect->Obj(), &slot.m_sprAttr1->Obj(), &slot.m_sprAttr2->Obj(),
                         &slot.m_txtSpawn->Obj()}) {
        part->SetActive(false);
    }
    return slot;
}

UIBattleMinion& AddMinionSpawner(Object& root) {
    auto& minion = root.Add<UIBattleMinion>();
    // Scales the whole group, so the parts below use the same card sizes as a unit slot.
    root.SetLocalScale(Vec3(0.8f));
    minion.m_sprIcon = AddUnframedCard(root);
    minion.m_sprCoolTime = AddSweep(root, "m_sprCoolTime", kCardPictureSize, kSolidSprite);
    AddPanel(root, "Frame", {.size = kCardSize}, "Card_Frame_minion");
    AddText(root, "Caption", {{0, -78}, {168, 54}}, {.key = Caption::kMinions});
    return minion;
}

UIBattleUnitSkillCancel& AddCancelArea(Object& parent) {
    constexpr Vec2 kSize{180, 150};
    Object& area = AddButton(parent, "m_SkillCancelUI", {{0, 480}, kSize}, {},
                             {.key = Caption::kCancel, .icon = "Icon_Cross", .tone = Tone::Red})
                       .root;
    // The collider takes the button's size, so the area that reacts matches the one that is seen.
    // As a trigger it reports overlaps without pushing anything away.
    area.Add<BoxCollider>(Vec3(kSize, 1)).m_isTrigger = true;
    return area.Add<UIBattleUnitSkillCancel>();
}

/// Returns a shade over the button's face. The tooltip and the cancel area stand above it.
Sprite& AddSkillFace(SkillButton& skill, const char* shadeName, Tone tone) {
    constexpr float kDiameter = 200;
    Object& root = skill.Obj();
    // The touch area belongs to the root, to which the skill component is attached, rather than to
    // the face picture.
    root.Add<HitArea>(HitAreaDef{Vec2(kDiameter)});
    AddIcon(root, "Face", {.size = {kDiameter, kDiameter * 1.035f}}, Toned("Round", tone));
    skill.m_sprCurSkillIcon = AddIcon(root, "m_sprCurSkillIcon", {{0, 8}, {140, 140}}, "Icon_Paw");
    // Six units smaller than the face, so a rim of 3 stays visible around the shade.
    Sprite& shade = AddSweep(root, shadeName, Vec2(kDiameter - 6), "Circle");

    // Must be stored before the text is added, since the next statement uses this member as the
    // parent.
    skill.m_rootTooltip = AddBubble(root, "m_rootTooltip", {{-190, 240}, {600, 190}}, 190).Obj();
    skill.m_tooltipMsg =
        AddText(*skill.m_rootTooltip, "m_tooltipMsg", {{0, 4}, {540, 150}}, {.style = TextStyle::Ink});
    // Added last, 480 units above the button, so it is not covered by the other parts.
    skill.m_SkillCancelUI = AddCancelArea(root);
    return shade;
}

// Differs from the master skill in the member that receives the shade and in its starting amount:
// this button begins fully dimmed, the master skill clear.
void BuildUnitSkill(Object& root) {
    auto& skill = root.Add<UIBattleUnitSkill>();
    skill.m_sprDim = AddSkillFace(skill, "m_sprDim", Tone::Blue);
    skill.m_sprDim->SetAmount(1);
}

/// `side` is -1 on the left and 1 on the right.
void AddTeam(Object& board, UIBattleScore::UITeamInfo& team, ETeam eTeam, float side) {
    // The team decides names and colours, `side` only the positions. Offsets multiplied by `side`
    // mirror the plate, so one layout serves both teams.
    const bool blue = eTeam == ETeam::Blue;
    Object& plate = AddPanel(board, blue ? "m_BlueTeam" : "m_RedTeam", {{side * 470, 0}, {600, 124}}).Obj();
    // The minus sign turns the kill count towards the clock: on the left plate it sits at +220, on
    // the right one at -220. The level uses the opposite sign and ends up at the outer edge.
    Object& kills =
        AddPanel(plate, "Kills", {{side * -220, 2}, {120, 88}}, blue ? "M_Nick_Bg_Blue" : "M_Nick_Bg_Red")
            .Obj();
    team.m_lbKillScore =
        AddText(kills, "m_lbKillScore", {{0, 2}, {104, 72}}, {.text = "00", .style = TextStyle::Title});
    team.m_lbName = AddText(plate, "m_lbName", {{side * 64, 26}, {410, 52}},
                            {.key = blue ? Caption::kBlueTeam : Caption::kRedTeam});
    team.m_barExp =
        AddProgressBar(plate, "m_barExp", {{side * 14, -24}, {310, 36}}, blue ? Tone::Blue : Tone::Red);
    team.m_barExp->SetValue(0);
    team.m_lbLevel = AddText(plate, "m_lbLevel", {{side * 226, -22}, {100, 40}},
                             {.text = "Lv.1", .style = TextStyle::Small, .color = kGold});
}

UIBattleScore& AddScoreBoard(Object& board) {
    auto& score = board.Add<UIBattleScore>();
    AddTeam(board, score.m_BlueTeam, ETeam::Blue, -1);
    AddTeam(board, score.m_RedTeam, ETeam::Red, 1);
    // Fits between the plates: their inner edges are at -170 and 170, the clock's at -160 and 160.
    AddPanel(board, "Clock", {.size = {320, 124}});
    score.m_lbTime =
        AddText(board, "m_lbTime", {{0, 4}, {160, 72}}, {.text = "00:00", .style = TextStyle::Title});
    // The left tower comes first and the right one second. Both start grey, the colour of neither
    // team.
    score.m_sprTower = {AddIcon(board, "m_sprTower", {{-112, 4}, {68, 68}}, "In_Tower_Icon_Gray"),
                        AddIcon(board, "m_sprTower", {{112, 4}, {68, 68}}, "In_Tower_Icon_Gray")};
    return score;
}

void BuildPage(Object& root) {
    auto& page = root.Add<UIBattle>();
    page.m_UIScore = AddScoreBoard(AddAnchor(root, "m_UIScore", Align::Top, {0, -74}));
    page.m_uiBtlMsg = AddAnchor(root, "m_uiBtlMsg", Align::Top, {0, -220}).Add<UIBattleSystemMessage>();

    Object& hand = AddAnchor(root, "Hand", Align::Bottom, {0, 156});
    AddPanel(hand, "Tray", {.size = {kSlots * 216 + 40, 288}}, "Panel_Glass");
    // Centres the row whatever the number of slots: four would stand at -324, -108, 108 and 324.
    // Dividing by `2.f` keeps the half step that integer division would lose. Slots are appended
    // from left to right, so their index in `m_UnitSlot` follows the screen.
    for (int i = 0; i < kSlots; ++i)
        page.m_UnitSlot.push_back(AddUnitSlot(hand, {(i - (kSlots - 1) / 2.f) * 216, 0}));
    page.m_UIMinion = AddMinionSpawner(AddGroup(hand, "m_UIMinion", {-810, 0}));

    auto& skill = AddGroup(hand, "m_UIMasterSkill", {810, 0}).Add<UIBattleMasterSkill>();
    // The same face as the unit skill, but its shade goes to `m_sprCoolTime` and stays at 0, so
    // the button starts without a cool time.
    skill.m_sprCoolTime = AddSkillFace(skill, "m_sprCoolTime", Tone::Gold);
    page.m_UIMasterSkill = skill;
}

}  // namespace

void Standalone::RegisterBattlePage() {
    Templates::Register("UI/Dialog/UIBattle", BuildPage);
    Templates::Register("UI/Component/UIBattleUnitSkill", BuildUnitSkill);
}

}  // namespace wl

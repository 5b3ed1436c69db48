/*
 * Registers the small widgets of a battle as templates: messages, buffs, units with their state
 * bar, and buttons with a cool time. A builder attaches the component to the root and then fills
 * in the members that the component works through. Some are shared: one buff builder serves two
 * paths, and the state bar is built inside each unit.
 */
#include "battle_scene/standalone/small_widgets.h"
#include "battle_scene/standalone/ui_battle_system_message.h"
#include "content/standalone/standalone.h"
#include "content/ui/battle/hud_parts.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

// Takes the member's name for the picture child, so killer and victim can be told apart in the
// tree although both cards are called "Portrait".
Sprite& AddPortrait(Object& parent, const char* name, float x) {
    const CardFaceParts card = AddCardFace(
        parent, "Portrait", {x, 0}, {.scale = 0.5f, .picture = name, .cost = "", .type = "", .name = ""});
    return *card.picture;
}

void BuildMessage(Object& root) {
    auto& message = root.Add<UIBattleSystemMessageInfo>();
    Object& kill = AddPanel(root, "m_RootKillMsg", {.size = {440, 144}}, "Toast_Bg").Obj();
    message.m_RootKillMsg = kill;
    message.m_sprKiller = AddPortrait(kill, "m_sprKiller", -120);
    AddIcon(kill, "Swords", {.size = {88, 88}}, "Icon_Battle");
    message.m_sprDeath = AddPortrait(kill, "m_sprDeath", 120);
    // A grey tint marks the victim; the killer keeps full colour.
    message.m_sprDeath->SetColor(Hex(0x8890a0));

    // Overlaps the kill message at the same centre. Both are built here, and choosing between them
    // is left to the component.
    message.m_RootInfoMsg = AddPanel(root, "m_RootInfoMsg", {.size = {640, 110}}, "Toast_Bg").Obj();
    AddIcon(*message.m_RootInfoMsg, "Icon", {{-250, 0}, {72, 72}}, "Icon_Notice");
    message.m_lbInfoMsg = AddText(*message.m_RootInfoMsg, "m_lbInfoMsg", {{36, 0}, {480, 84}});
}

void BuildBuff(Object& root) {
    AddIcon(root, "Ground", {.size = {56, 58}}, "Round_Slate");
    root.Add<UIBattleBuff>().m_sprBuff = AddIcon(root, "m_sprBuff", {{0, 2}, {46, 46}}, "Icon_Star");
}

void BuildStateBar(Object& root) {
    auto& bar = root.Add<UIUnitStateBar>();
    bar.progressBar = AddProgressBar(root, "progressBar", {.size = {260, 44}}, Tone::Green);
    bar.stateLabel = AddText(root, "stateLabel", {.size = {230, 40}}, {.style = TextStyle::Small});
}

void BuildUnit(Object& root) {
    root.Add<UIUnit>();
    AddPanel(root, "Tile", {.size = {300, 360}}, "List_Bg");
    AddCardFace(root, "Card", {0, 36}, {.cost = "", .type = "", .name = ""}).picture->SetSprite("Minion_01");
    // Reuses the builder on a child group, so the bar's component sits there and not beside
    // `UIUnit` on the root.
    BuildStateBar(AddGroup(root, "UIUnitStateBar", {0, -126}));
}

void BuildUnitList(Object& root) {
    root.Add<UIUnitList>();
    AddList(root, "List", {.size = {1000, 420}}, {.cell = {316, 360}, .columns = 0});
}

// `Slot` can be any component that `AddCoolDownFace` accepts and that has `m_sprCoolTime`.
template <class Slot>
void RegisterCoolDownButton(const char* path, const char* icon) {
    // The lambda keeps the bare pointer, not a copy of the text, so `icon` has to outlive the
    // registration. String literals, as passed below, do.
    Templates::Register(path, [icon](Object& root) {
        auto& slot = root.Add<Slot>();
        HudParts::AddCoolDownFace(slot, icon);
        // Has to follow `AddCoolDownFace`, because the shade belongs to the face. At 0 the button
        // starts with no cool time running.
        slot.m_sprCoolTime->SetAmount(0);
    });
}

}  // namespace

void Standalone::RegisterBattleWidgets() {
    Templates::Register("UI/Component/UIBattleSystemMessageInfo", BuildMessage);
    Templates::Register("UI/Component/UIBattleBuff", BuildBuff);
    Templates::Register("UI/Component/UIBattleBuffItem", BuildBuff);
    Templates::Register("UI/Component/UIUnit", BuildUnit);
    Templates::Register("UI/Component/UIUnit_List", BuildUnitList);
    RegisterCoolDownButton<UIBattleEmoticon>("UI/Component/UIBattleEmoticon", "Icon_Emoticon");
    RegisterCoolDownButton<UIBattleEmoticonSlot>("UI/Component/UIBattleEmoticonSlot", "Icon_Chat");
    RegisterCoolDownButton<UIBattleTutorial>("UI/Component/UIBattleTutorial", "Icon_Book");
}

}  // namespace wl

/*
 * Assembles the battle pages from the HudParts pieces and registers them as templates, along with
 * the slots and effects. The main and tutorial pages go through BuildDuelHud, which adds banners
 * and an emoticon desk to the common parts; the mission page takes the common parts alone.
 */
#include "content/ui/battle/battle_ui.h"

#include "battle_scene/hud/ui_battle_main.h"
#include "battle_scene/hud/ui_battle_main_mission.h"
#include "battle_scene/hud/ui_battle_main_tuto.h"
#include "content/ui/battle/hud_parts.h"
#include "engine/ui/screen_layout.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace HudParts;

void BuildHud(BattleHud& hud) {
    AddHand(hud);
    AddClock(hud);
    AddEmoticonBubbles(hud);
}

void BuildDuelHud(DuelHud& hud) {
    AddBanners(hud);
    AddEmoticonDesk(hud);
    BuildHud(hud);
}

}  // namespace

// Returns the new child rather than its ScreenAnchor, so that callers can hang widgets below it
// and place them relative to the screen point.
Object& HudParts::AddAnchor(Object& parent, std::string name, Align point, const Vec2& offset) {
    return parent.AddChild(std::move(name)).Add<ScreenAnchor>(point, offset).Obj();
}

void RegisterBattleUi() {
    Templates::Register("UI/Dialog/UIBattleMain",
                        [](Object& root) { BuildDuelHud(root.Add<UIBattleMain>()); });
    Templates::Register("UI/Dialog/UIBattleMainTuto",
                        [](Object& root) { BuildDuelHud(root.Add<UIBattleMainTuto>()); });
    Templates::Register("UI/Dialog/UIBattleMainMission",
                        [](Object& root) { BuildHud(root.Add<UIBattleMainMission>()); });
    RegisterCardSlots();
    RegisterEmoticonSlot();
    RegisterEffects();
}

}  // namespace wl

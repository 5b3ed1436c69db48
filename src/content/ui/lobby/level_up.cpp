/*
 * Builds the level-up popup and a sparkle burst, and registers both builders as templates. The
 * popup's component is added first, since the widgets made after it are stored in its fields and
 * its button calls back into it. Level, reward icons and amounts start as placeholders to be
 * filled in through those fields.
 */
#include "content/ui/flourishes.h"
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"
#include "lobby/popups/ui_popup_level_up.h"

namespace wl {
namespace {

using namespace Theme;

UIPopupLevelUp::CInnerGoods AddGoods(Object& parent, std::string name, float x) {
    Object& goods = AddPanel(parent, std::move(name), {{x, 0}, {340, 150}}, "Panel_Well").Obj();
    return {.sprIcon = AddIcon(goods, "sprIcon", {{-84, 2}, {140, 128}}, "Gold_01"),
            .lbValue = AddText(goods, "lbValue", {{70, 0}, {170, 80}}, {.style = TextStyle::Title})};
}

void BuildLevelUp(Object& root) {
    auto& popup = root.Add<UIPopupLevelUp>();
    Object& body = AddPopup(root, {.size = {900, 820}, .key = 12050, .tone = Tone::Gold}).body;
    AddRays(body, "Rays", {{0, 150}, {480, 480}});
    Object& star = AddIcon(body, "Star", {{0, 160}, {310, 310}}, "Icon_Exp").Obj();
    popup.m_lbLevel = AddText(star, "m_lbLevel", {{0, -10}, {170, 130}}, {.style = TextStyle::Banner});
    ZoomIn(star, 2.2f, 0.4f);

    Object& single = AddGroup(body, "SingleReward", {0, -125});
    // Shares its spot with the single reward and neither is hidden here, so the popup has to
    // choose through m_goRewardRoot: index 0 is single, 1 is double.
    Object& both = AddGroup(body, "DoubleReward", {0, -125});
    popup.m_goRewardRoot = {single, both};
    popup.m_SingleGoods = AddGoods(single, "m_SingleGoods", 0);
    // Index 0 is gold and 1 is gems, though both start with AddGoods' gold icon. Wells 340 wide at
    // -185 and 185 leave a gap of 30.
    popup.m_MultiGoods = {AddGoods(both, "Gold", -185), AddGoods(both, "Gems", 185)};
    AddButton(body, "OnClickClose", {{0, -288}, {420, 120}}, {&popup, &UIPopupLevelUp::OnClickClose},
              {.key = 12051});
}

void BuildSparkleBurst(Object& root) {
    root.Add<ScaleTween>(Vec3(0), Vec3(1), TweenDef{.seconds = 0.6f, .easing = Easing::Out});
    AddTwinkles(root, {{0, 150}, {1400, 560}}, 26, kGold);
}

}  // namespace

void RegisterLevelUp() {
    Templates::Register("UI/Dialog/UIPopupLevelUp", BuildLevelUp);
    Templates::Register("Effects/ef_qel_ui_levelup", BuildSparkleBurst);
}

}  // namespace wl

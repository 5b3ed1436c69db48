/*
 * Builds two templates about a player: the bar with level, experience and currencies, and the card
 * that presents a player in a match. Both attach their component to the root and store the created
 * widgets in its members, and they share the star with the level inside. Taps on the bar go back
 * to its component.
 */
#include "lobby/standalone/player_widgets.h"

#include "content/standalone/standalone.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

Label& AddLevel(Object& parent, const Vec2& at) {
    // The label is a child of the star, so its position is relative to the star and the two move
    // together.
    return AddText(AddIcon(parent, "Star", {at, {104, 104}}, "Icon_Exp").Obj(), "level", {{0, -4}, {60, 50}});
}

Label& AddCurrency(UITopInfo& bar, const char* name, int shopKey, const char* icon) {
    // The shop key also sets the position: 0, 1 and 2 give x = -110, 180 and 470. A further key
    // would run into the mail button at 690.
    const float x = -110.f + 290 * shopKey;
    Label& counter = AddCounter(bar.Obj(), name, {{x, 2}, {230, 64}}, icon);
    // The tap area is a group of its own over the counter. `shopKey` is captured by value, as the
    // parameter is gone by the time of a tap.
    MakeTappable(AddGroup(bar.Obj(), "OnClickShop", {x, 0}), {230, 64},
                 {&bar, [&bar, shopKey] { bar.OnClickShop(shopKey); }});
    return counter;
}

void BuildTopInfo(Object& root) {
    auto& bar = root.Add<UITopInfo>();
    AddPanel(root, "Panel", {.size = {1800, 136}});
    bar.level = AddLevel(root, {-820, 4});
    bar.nickname = AddText(root, "nickname", {{-530, 28}, {440, 52}}, {.align = Align::Left});
    bar.expProgressBar = AddProgressBar(root, "expProgressBar", {{-530, -24}, {440, 40}});
    bar.progressText = AddText(root, "progressText", {{-530, -24}, {400, 38}}, {.style = TextStyle::Small});
    bar.orbCount = AddCurrency(bar, "orbCount", 0, "Icon_Leaf");
    bar.gpCount = AddCurrency(bar, "gpCount", 1, "Icon_Gold");
    bar.gemCount = AddCurrency(bar, "gemCount", 2, "Icon_Gem");
    AddIconButton(root, "OnClickPost", {690, 2}, {&bar, &UITopInfo::OnClickPost}, "Icon_Mail");
    AddIconButton(root, "OnClickSystem", {812, 2}, {&bar, &UITopInfo::OnClickSystem}, "Icon_Options");
}

void BuildMatchCharacter(Object& root) {
    auto& card = root.Add<UIMatchCharacter>();
    AddPanel(root, "Panel", {.size = {600, 600}});
    card.titleBg = AddPanel(root, "titleBg", {{0, 226}, {540, 96}}, "M_Nick_Bg_Red");
    card.level = AddLevel(root, {-216, 230});
    card.nickname = AddText(root, "nickname", {{46, 229}, {400, 64}});

    int place = 0;
    for (Ref<Sprite>* unit : {&card.unit1, &card.unit2, &card.unit3, &card.unit4, &card.unit5, &card.unit6}) {
        // Three cards to a row, by integer division: place 0 lands at (-180, 56), place 4 at (0,
        // -160).
        const Vec2 at{(place % 3 - 1) * 180, 56 - place / 3 * 216};
        // Raises `place` only after the position was worked out, so positions count from 0 and
        // names from 1. The first card becomes "unit1", matching the member that `unit` points to.
        const std::string name = "unit" + std::to_string(++place);
        *unit = AddCardFace(root, "Card", at,
                            {.scale = 0.84f, .picture = name, .cost = "", .type = "", .name = ""})
                    .picture;
    }
}

}  // namespace

void Standalone::RegisterPlayerWidgets() {
    Templates::Register("UI/Component/UITopInfo", BuildTopInfo);
    Templates::Register("UI/Component/UIMatchCharacter", BuildMatchCharacter);
}

}  // namespace wl

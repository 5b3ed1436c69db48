/*
 * Builds the popups that describe a unit, a skill, an emoticon or a shop item and offer it for
 * sale. The builders add the popup component, make its frame with AddInfoPopup and store the
 * created widgets in the component's fields, which start without real values. The unit, skill and
 * emoticon popups share a buy row: AddBuyRow has to run before AddBuyButton, which puts its button
 * into popup.shopButton. The unit and skill popups get that row from AddCardSheet.
 * RegisterItemPopups ties each builder to its template path.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "core/common/enums.h"
#include "engine/world/templates.h"
#include "lobby/shop/popup_emoticon_info.h"
#include "lobby/shop/popup_shop_info.h"
#include "lobby/shop/popup_skill_info.h"
#include "lobby/shop/popup_unit_info.h"

namespace wl {
namespace {

using namespace Theme;
using namespace SubPage;

constexpr Vec2 kCardPopupSize{1360, 900};
constexpr Vec2 kCardPlace{-462, 150};
constexpr float kCardScale = 1.5f;
constexpr float kCardBuyY = -330;
constexpr Vec2 kBuyButtonSize{340, 120};
constexpr int kEffectRows = 5;

// The title gets a name but no text. The caller keeps frame.title in the field of its own popup,
// to be filled later.
PopupParts AddInfoPopup(InfoPopup& popup, const Vec2& size, std::string titleName) {
    return AddPopup(popup.Obj(), {.size = size,
                                  .titleName = std::move(titleName),
                                  .onClose = {&popup, &InfoPopup::Close},
                                  .closeName = "Close"});
}

Label& AddDescription(Object& body, const Box& box) {
    // The text stays 32 units from the sides of the inset and 18 from its top and bottom: a box of
    // 900 by 200 leaves 836 by 164.
    return AddText(AddInset(body, "Inset", box).Obj(), "description", {{0, 2}, box.size - Vec2(64, 36)},
                   {.style = TextStyle::Ink});
}

/// The place of the buy buttons, which tells the player when he owns the item.
void AddBuyRow(ItemPopup& popup, Object& body, float y) {
    popup.shopButton = AddGroup(body, "shopButton", {0, y});
    // The grid places the buttons, so a popup can add one or two without giving positions. Cells
    // are 40 larger than a button, which keeps neighbours apart.
    popup.shopButton->Add<Grid>(GridDef{.cell = kBuyButtonSize + 40.f, .columns = 0, .align = Align::Center});
    // Hiding shopButton is what marks the item as owned. The plate is its sibling, since a child
    // would vanish with it, and the test reads the group's own flag, so a hidden parent does not
    // count as owned.
    Object& owned =
        AddShownWhile(body, "Owned", {0, y}, [&popup] { return !popup.shopButton->IsActiveSelf(); });
    AddPanel(owned, "Plate", {.size = {560, 100}}, "Panel_Well");
    AddIcon(owned, "Icon", {{-220, 0}, {72, 72}}, "Icon_Check_Green");
    AddText(owned, "Text", {{36, 0}, {420, 70}}, {.key = kInCollection, .color = kGreen});
}

Object& AddBuyButton(ItemPopup& popup, PriceType eCurrency) {
    const bool bGold = eCurrency == PriceType::Gold;
    // The currency is captured by value and handed to OnClickBuy as a number, because the click
    // itself carries no argument.
    const auto onClick = [&popup, eCurrency] { popup.OnClickBuy(static_cast<int>(eCurrency)); };
    const ButtonParts button =
        AddButton(*popup.shopButton, "OnClickBuy", {.size = kBuyButtonSize}, {&popup, onClick},
                  {.icon = bGold ? "Icon_Gold" : "Icon_Gem",
                   .tone = Tone::Green,
                   .captionName = bGold ? "goldPrice" : "gemPrice"});
    (bGold ? popup.goldPrice : popup.gemPrice) = button.caption;
    return button.root;
}

/// What the unit's and the skill's popup have in common; gives the label of the plate below the card.
Label& AddCardSheet(ItemPopup& popup, Object& body, std::string plateName, std::string plateIcon) {
    // This box ends at y = 140 and the stats below start at 128. The plate under the card and the
    // stats both end at -244, so these boxes should be moved together.
    popup.description = AddDescription(body, {{178, 240}, {900, 200}});
    AddPanel(body, "Stats", {{178, -58}, {900, 372}}, "Panel_Well");
    AddBuyRow(popup, body, kCardBuyY);
    AddBuyButton(popup, PriceType::Gold);
    Object& plate = AddPanel(body, "Plate", {{kCardPlace.x, -150}, {330, 188}}, "Panel_Well").Obj();
    AddIcon(plate, "Icon", {{0, 44}, {72, 72}}, std::move(plateIcon));
    return AddText(plate, std::move(plateName), {{0, -38}, {300, 84}},
                   {.style = TextStyle::Small, .fontSize = 30});
}

// Refers to widgets that belong to the object tree and owns none of them. Callers copy the
// references into the popup's fields.
struct StatParts {
    Label& title;
    Slider& bar;
    Label& value;
};

/// The value lies on the bar, and goes when the bar is hidden.
StatParts AddStat(Object& body, const std::string& barName, std::string valueName, float y, int key,
                  Tone tone) {
    Label& title = AddText(body, barName + "_title", {{-20, y}, {320, 50}},
                           {.key = key, .style = TextStyle::Small, .align = Align::Left, .fontSize = 30});
    // Starts at x = 151, just right of the title, which ends at 140.
    Slider& bar = AddProgressBar(body, barName, {{376, y}, {450, 44}}, tone);
    return {title, bar,
            AddText(bar.Obj(), std::move(valueName), {{0, 2}, {200, 42}}, {.style = TextStyle::Small})};
}

void AddUnitStats(PopupUnitInfo& popup, Object& body) {
    // The references point at the popup's own fields, so the loop below fills the popup through
    // this table. A new stat needs one more line here and room in the panel.
    const struct {
        std::string name;
        Ref<Slider>& bar;
        Ref<Label>& value;
        int key;
        const char* icon;
        Tone tone;
    } stats[] = {
        {"hp", popup.hp, popup.hp_value, kHealth, "Icon_HP", Tone::Green},
        {"atk", popup.atk, popup.atk_value, kAttack, "Icon_Attack", Tone::Red},
        {"atkSpd", popup.atkSpd, popup.atkSpd_value, kAttackSpeed, "Icon_AttackSpeed", Tone::Red},
        {"dps", popup.dps, popup.dps_value, kDamagePerSecond, "Icon_Battle", Tone::Red},
        {"atkRng", popup.atkRng, popup.atkRng_value, kRange, "Icon_Range", Tone::Blue},
        {"movSpd", popup.movSpd, popup.movSpd_value, kMoveSpeed, "Icon_Speed", Tone::Blue},
    };
    // Six rows at steps of 58 run from 86 down to -204. The last bar ends at -226, inside the
    // panel, which reaches down to -244; a seventh would not fit.
    float y = 86;
    for (const auto& stat : stats) {
        AddIcon(body, "Icon", {{-222, y}, {52, 52}}, stat.icon);
        const StatParts parts = AddStat(body, stat.name, stat.name + "_value", y, stat.key, stat.tone);
        stat.bar = parts.bar;
        stat.value = parts.value;
        y -= 58;
    }
}

void BuildUnitInfo(Object& root) {
    auto& popup = root.Add<PopupUnitInfo>();
    const PopupParts frame = AddInfoPopup(popup, kCardPopupSize, "IgasName");
    popup.IgasName = frame.title;
    const CardFaceParts card = AddCardFace(
        frame.body, "Card", kCardPlace,
        {.scale = kCardScale, .picture = "igras", .cost = "igrasCost", .type = "igrasIcon", .name = ""});
    popup.igras = card.picture;
    popup.igrasCost = card.cost;
    popup.igrasIcon = card.type;
    // The label that comes back belongs to the plate under the card. The skill popup uses the same
    // plate for its skillType.
    popup.atkTgt = AddCardSheet(popup, frame.body, "atkTgt", "Icon_Target");
    // Units can be bought with gems as well, while the skill popup stays with the gold button of
    // AddCardSheet. It has to follow that call, which creates the row.
    AddBuyButton(popup, PriceType::Gem);
    AddUnitStats(popup, frame.body);
}

void BuildSkillInfo(Object& root) {
    auto& popup = root.Add<PopupSkillInfo>();
    const PopupParts frame = AddInfoPopup(popup, kCardPopupSize, "skillName");
    popup.skillName = frame.title;
    const CardFaceParts card =
        AddCardFace(frame.body, "Card", kCardPlace,
                    {.scale = kCardScale, .picture = "skill", .cost = "skillCost", .type = "", .name = ""});
    popup.skill = card.picture;
    popup.skillCost = card.cost;
    popup.skillType = AddCardSheet(popup, frame.body, "skillType", "Icon_Book");
    for (int i = 0; i < kEffectRows; ++i) {
        // Gives 78, 10, -58, -126 and -194, so the fifth bar ends at -216 and stays inside the
        // panel.
        const float y = 78 - 68 * static_cast<float>(i);
        // The title key is 0 because the text depends on the skill and is set later.
        const StatParts effect = AddStat(frame.body, "itemProgress", "itemLabel", y, 0, Tone::Blue);
        // AddStat derives the title's name from the bar's, here "itemProgress_title", so it is
        // replaced.
        effect.title.Obj().SetName("itemTitle");
        // A child of the title, so it hides along with an unused row. With the title at x = -20 it
        // lands at -222, the column of the unit's stat icons.
        AddIcon(effect.title.Obj(), "Icon", {{-202, 0}, {44, 44}}, "Icon_Leaf");
        // The three lists grow together, so one index means the same row in each.
        popup.itemTitle.push_back(effect.title);
        popup.itemProgress.push_back(effect.bar);
        popup.itemLabel.push_back(effect.value);
    }
}

// The two smaller popups show a picture beside its description.
constexpr Vec2 kSmallPopupSize{1060, 660};
constexpr Vec2 kSmallPicturePlace{-330, 60};
// Spans x from -165 to 465, which keeps it right of the picture centred at -330.
constexpr Box kSmallDescription{{150, 60}, {630, 300}};
constexpr float kSmallBuyY = -200;

void BuildEmoticonInfo(Object& root) {
    auto& popup = root.Add<PopupEmoticonInfo>();
    const PopupParts frame = AddInfoPopup(popup, kSmallPopupSize, "emoticonName");
    popup.emoticonName = frame.title;
    const CardFaceParts card =
        AddCardFace(frame.body, "Card", kSmallPicturePlace,
                    {.scale = 1.25f, .picture = "emoticon", .cost = "", .type = "", .name = ""});
    popup.emoticon = card.picture;
    const BalloonParts balloon = AddBalloon(card.root);
    popup.m_Ballon = balloon.balloon;
    popup.m_Text = balloon.text;
    popup.description = AddDescription(frame.body, kSmallDescription);
    AddBuyRow(popup, frame.body, kSmallBuyY);
    // The emoticon popup keeps the button roots as well as the price labels, so either button can
    // be hidden by itself.
    popup.btnGold = AddBuyButton(popup, PriceType::Gold);
    popup.btnGem = AddBuyButton(popup, PriceType::Gem);
}

void BuildShopInfo(Object& root) {
    auto& popup = root.Add<PopupShopInfo>();
    const PopupParts frame = AddInfoPopup(popup, kSmallPopupSize, "ShopName");
    popup.ShopName = frame.title;
    // The rays come before the icon so that they shine from behind it.
    AddRays(frame.body, "Rays", {kSmallPicturePlace, {320, 320}});
    popup.icon = AddIcon(frame.body, "icon", {.at = kSmallPicturePlace}, "Icon_Gift");
    popup.description = AddDescription(frame.body, kSmallDescription);
    // A plain buy button in place of the buy row: it has no price label and no plate for owned
    // items.
    AddButton(frame.body, "OnClickBuy", {{0, kSmallBuyY}, kBuyButtonSize},
              {&popup, &PopupShopInfo::OnClickBuy}, {.key = kBuy, .icon = "Icon_Shop", .tone = Tone::Green});
}

}  // namespace

void RegisterItemPopups() {
    // The paths are the names by which the popups are instantiated, so they must match the
    // callers' strings exactly.
    Templates::Register("UI/Dialog/PopupUnitInfo", BuildUnitInfo);
    Templates::Register("UI/Dialog/PopupSkillInfo", BuildSkillInfo);
    Templates::Register("UI/Dialog/PopupEmoticonInfo", BuildEmoticonInfo);
    Templates::Register("UI/Dialog/PopupShopInfo", BuildShopInfo);
}

}  // namespace wl

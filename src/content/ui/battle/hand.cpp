/*
 * Builds the lower part of the battle HUD: the card tray, the resource gauge, the row of card
 * places, and the hints and cancel areas for a placement. AddHand hangs them from one bottom
 * anchor and stores the gauge and the deck in the HUD. The deck has to come before AddGuide, which
 * copies hud.m_CardDeck into the guide. Hints and cancel areas start inactive, and the guide keeps
 * references to them.
 */
#include "battle_scene/hand/battle_card_deck.h"
#include "battle_scene/hand/battle_resource_gauge.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/hud/placement_guide.h"
#include "battle_scene/placement/input_to_event.h"
#include "content/ui/battle/hud_parts.h"
#include "core/common/com_type.h"
#include "engine/ui/ui.h"

namespace wl {
namespace {

using namespace Theme;

constexpr int kStringPlaceUnit = 11001;
constexpr int kStringAimSkill = 11002;
constexpr int kStringCancel = 11003;
constexpr int kStringDropToCancel = 11004;
constexpr int kStringKillBonus = 11005;

// Heights are counted from the window's bottom edge.
constexpr int kPlaces = 1 + ComType::MAX_UNIT_SLOT + ComType::MAX_Skill_SLOT;
constexpr float kPlaceStep = 186;
constexpr float kCardsY = 218;
constexpr Box kTray{{0, 100}, {1352, 290}};
// The tray ends at x = 676 (1352 / 2). A hint, 264 wide and centred here, starts at 686, so the
// two stay 10 units apart.
constexpr float kSideX = 818;  // Right of the tray.
constexpr Vec2 kPipSize{88, 40};

BattleCardDeck& AddDeck(Object& hand) {
    Object& row = AddGroup(hand, "m_CardDeck", {0, kCardsY});
    for (int i = 0; i < kPlaces; ++i) {
        // Centres the row on x = 0 for any number of places: five would stand at -372, -186, 0,
        // 186 and 372.
        AddGroup(row, "Place" + std::to_string(i), {(i - (kPlaces - 1) / 2.f) * kPlaceStep, 0});
    }
    return row.Add<BattleCardDeck>();
}

void AddPips(BattleResourceGauge& gauge, Object& trough) {
    Object& pips = AddGroup(trough, "m_CostGauge");
    for (int i = 0; i < ComType::MAX_INGAME_RESOURCE; ++i) {
        const float place = static_cast<float>(i) - (ComType::MAX_INGAME_RESOURCE - 1) / 2.f;
        const Box box{{place * BattleResourceGauge::GAUGE_BETWEEN, 0}, kPipSize};
        // The dimmed socket belongs to the trough and the bright pip to its own group, so hiding a
        // pip uncovers its socket. m_CostGauge runs from left to right.
        AddPanel(trough, "Socket", box, "Cost_Pip_Dimmed").SetAlpha(0.3f);
        gauge.m_CostGauge.push_back(AddPanel(pips, "Pip", box, "Cost_Pip").Obj());
    }
    // The group was made before the sockets, which would otherwise cover the pips as later
    // siblings. The charging pip is added after this and so lies above both.
    Ui::BringToFront(pips);
    gauge.m_tCharging = AddGroup(trough, "m_tCharging");
    gauge.m_sprCharging = AddPanel(*gauge.m_tCharging, "m_sprCharging", {.size = kPipSize}, "Cost_Pip");
    gauge.m_sprCharging->SetFill(Fill::Right);
    gauge.m_sprCharging->SetAlpha(0.5f);
}

BattleResourceGauge& AddGauge(Object& hand) {
    Object& root = AddGroup(hand, "m_Gauge", {0, 33});
    auto& gauge = root.Add<BattleResourceGauge>();
    AddPips(gauge, AddPanel(root, "Trough", {{-116, 0}, {940, 58}}, "Panel_Well").Obj());
    gauge.m_sprCost = AddIcon(root, "m_sprCost", {{-620, 10}, {76, 87}}, "Card_Cost_00");

    gauge.m_ExpGauge = AddProgressBar(root, "m_ExpGauge", {{526, 0}, {230, 44}}, Tone::Gold);
    AddText(root, "ExpCaption", {{532, 1}, {180, 36}},
            {.key = kStringKillBonus, .style = TextStyle::Small, .fontSize = 24});
    // Added last because it overlaps the left end of the bar, which starts at x = 411 while the
    // icon reaches 434.
    AddIcon(root, "ExpIcon", {{404, 2}, {60, 60}}, "Icon_Battle");
    return gauge;
}

Object& AddHint(Object& parent, std::string name, int key) {
    Object& hint = AddPanel(parent, std::move(name), {.size = {264, 116}}, "Panel_Glass").Obj();
    AddText(hint, "Text", {{0, 2}, {240, 100}}, {.key = key, .style = TextStyle::Small});
    PopWhenShown(hint);
    hint.SetActive(false);
    return hint;
}

// The placement input looks for the cancel areas by name, so they need no listener.
void AddGuide(BattleHud& hud, Object& hand) {
    auto& guide = hand.Add<PlacementGuide>();
    guide.m_CardDeck = hud.m_CardDeck;
    Object& hints = AddGroup(hand, "Hints", {kSideX, 256});
    guide.m_goUnitHint = AddHint(hints, "m_goUnitHint", kStringPlaceUnit);
    guide.m_goSkillHint = AddHint(hints, "m_goSkillHint", kStringAimSkill);

    // Takes the same object name as the cover below, so the placement input treats both as cancel
    // areas. The click callback stays empty.
    guide.m_goCancelButton = AddButton(hand, InputToEvent::kCancelArea, {{kSideX, 100}, {220, 176}}, {},
                                       {.key = kStringCancel, .icon = "Icon_Cross", .tone = Tone::Red})
                                 .root;
    PopWhenShown(*guide.m_goCancelButton);
    guide.m_goCancelButton->SetActive(false);

    // As wide as the tray and from 20 units below the window's edge up to 336, so it covers the
    // cards as well as the tray.
    Sprite& cover = AddPanel(hand, InputToEvent::kCancelArea, {{0, 158}, {kTray.size.x, 356}}, "Rounded");
    cover.SetColor(Hex(0x3a0d14, 0.9f));
    cover.Obj().Add<HitArea>();
    AddIcon(cover.Obj(), "Icon", {{0, 84}, {110, 110}}, "Icon_Cross");
    AddText(cover.Obj(), "Text", {{0, -4}, {1000, 70}},
            {.key = kStringDropToCancel, .style = TextStyle::Title});
    guide.m_goCancelCover = cover.Obj();
    guide.m_goCancelCover->SetActive(false);
}

}  // namespace

void HudParts::AddHand(BattleHud& hud) {
    Object& hand = AddAnchor(hud.Obj(), "Hand", Align::Bottom);
    AddPanel(hand, "Tray", kTray);
    hud.m_Gauge = AddGauge(hand);
    hud.m_CardDeck = AddDeck(hand);
    AddGuide(hud, hand);
}

}  // namespace wl

/*
 * Builds the templates for a ranking row, a match log row and the popup that shows a player's
 * deck. Each builder gets a bare root, adds the component to it, then creates the widgets and
 * stores them in the component's fields for later filling. Both rows share a clickable background
 * and lay out their cells by centre and width through Column. RegisterRankRows ties the builders
 * to the template names by which they are created.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "engine/world/templates.h"
#include "lobby/rank/popup_match_deck.h"
#include "lobby/rank/ui_match_log.h"
#include "lobby/rank/ui_rank_bar.h"

namespace wl {
namespace {

using namespace Theme;

// Spans x from -792 to 792, the limits that the columns below have to stay within.
constexpr Vec2 kRowSize{1584, 102};
// Where both kinds of row put an empty group, right of the middle.
constexpr Vec2 kMenuPlace{400, 4};
constexpr int kDeckSlots = 6;

/// A place on a row's face, which lies a little above its lip.
Box Column(float x, float width, float height = 64) { return {{x, 4}, {width, height}}; }

// The whole background is the button, so a tap anywhere on the row fires onClick. Cells go below
// the returned sprite's object and so shrink with it when pressed.
Sprite& AddRow(Object& root, std::string sprite, Callback<> onClick) {
    Sprite& row = AddPanel(root, "OnClickSlot", {.size = kRowSize}, std::move(sprite));
    // The press effect is slight because the row is wide: at 0.99 its 1584 units shrink by about
    // 16.
    row.Obj().Add<Button>(ButtonDef{.pressedScale = 0.99f}).onClick.Add(std::move(onClick));
    return row;
}

void BuildRankBar(Object& root) {
    auto& bar = root.Add<UIRankBar>();
    // The component has to exist before the row, as the click handler is bound to its address.
    bar.m_Bg = AddRow(root, "List_Bg", {&bar, &UIRankBar::OnClickSlot});
    Object& row = bar.m_Bg->Obj();
    // Neighbouring columns are spaced by hand: this one covers -770 to -678 and the arrow after it
    // -664 to -616. Widening a column means checking both neighbours.
    bar.m_RankNumBg = AddIcon(row, "m_RankNumBg", Column(-724, 92, 92), "Rank_Bg");
    // A child of the badge, so its box is relative to the badge's middle and does not go through
    // Column, which would add the 4 units of lift twice.
    bar.m_RankNum = AddText(bar.m_RankNumBg->Obj(), "m_RankNum", {{0, 2}, {70, 54}}, {.fontSize = 36});
    bar.m_UpDown = AddIcon(row, "m_UpDown", Column(-640, 48, 48), "Arrow_Mid");
    // Also relative to its parent: 72 from the arrow at -640 puts the text's middle at -568, clear
    // of the flag that starts at -506.
    bar.m_UpDownText = AddText(bar.m_UpDown->Obj(), "m_UpDownText", {{72, 0}, {88, 48}},
                               {.style = TextStyle::Small, .align = Align::Left, .fontSize = 32});
    bar.m_UpDownText->SetOutline(3, kWhite);
    bar.m_Country = AddFlag(row, "m_Country", Column(-470, 72, 54));
    bar.m_Nickname = AddText(row, "m_Nickname", Column(-140, 530), {.align = Align::Left});
    bar.m_Level = AddText(row, "m_Level", Column(180, 110), {.style = TextStyle::Small});
    bar.m_LeagueIcon = AddIcon(row, "m_LeagueIcon", Column(290, 84, 84), "League_101");
    bar.m_LeaguePoint =
        AddText(row, "m_LeaguePoint", Column(430, 170), {.align = Align::Left, .color = kGold});
    AddIcon(row, "Icon", Column(570, 52, 52), "Icon_Battle");
    bar.m_Wins = AddText(row, "m_Wins", Column(684, 156), {.align = Align::Right, .fontSize = 34});
    bar.m_goRate = AddGroup(row, "m_goRate", kMenuPlace);
}

void BuildMatchLog(Object& root) {
    auto& log = root.Add<UIMatchLog>();
    Object& row = AddRow(root, "List_Bg_Parchment", {&log, &UIMatchLog::OnClickSlot}).Obj();
    log.m_result =
        AddText(row, "m_result", Column(-676, 180, 70), {.style = TextStyle::InkBold, .fontSize = 48});
    log.m_country = AddFlag(row, "m_country", Column(-510, 72, 54));
    log.m_level = AddText(row, "m_level", Column(-394, 116),
                          {.style = TextStyle::InkBold, .color = kBrown, .fontSize = 30});
    log.m_nickname =
        AddText(row, "m_nickname", Column(-96, 450), {.style = TextStyle::InkBold, .align = Align::Left});
    log.m_leagueIcon = AddIcon(row, "m_leagueIcon", Column(190, 84, 84), "League_101");
    log.m_leaguePoint =
        AddText(row, "m_leaguePoint", Column(320, 150), {.style = TextStyle::InkBold, .align = Align::Left});
    // Right-aligned and 340 wide, it ends at 760, which is 32 short of the row's edge.
    log.m_startDate =
        AddText(row, "m_startDate", Column(590, 340, 44),
                {.style = TextStyle::Ink, .align = Align::Right, .color = kBrown, .fontSize = 30});
    log.m_goGrade = AddGroup(row, "m_goGrade", kMenuPlace);
}

// Wraps the shared card face in a slot component and hands over the four parts that the slot fills
// in.
UILogDeckSlot& AddLogDeckSlot(Object& parent, const Vec2& at) {
    const CardFaceParts card = AddCardFace(parent, "UILogDeckSlot", at);
    auto& slot = card.root.Add<UILogDeckSlot>();
    slot.m_Card = card.picture;
    slot.m_Cost = card.cost;
    slot.m_Type = card.type;
    slot.m_CardName = card.name;
    return slot;
}

void BuildMatchDeck(Object& root) {
    auto& popup = root.Add<PopupMatchDeck>();
    Object& body = AddPopup(root, {.size = {1500, 660},
                                   .key = SubPage::kPlayerCard,
                                   .onClose = {&popup, &PopupMatchDeck::Close},
                                   .closeName = "Close"})
                       .body;
    Object& plate = AddInset(body, "Player", {{0, 156}, {1390, 150}}).Obj();
    popup.m_country = AddFlag(plate, "m_country", Column(-596, 104, 78));
    popup.m_level =
        AddText(plate, "m_level", Column(-440, 150), {.style = TextStyle::InkBold, .color = kBrown});
    popup.m_nickname = AddText(plate, "m_nickname", Column(-10, 670, 84),
                               {.style = TextStyle::InkBold, .align = Align::Left, .fontSize = 54});
    popup.m_leagueIcon = AddIcon(plate, "m_leagueIcon", Column(410, 124, 124), "League_101");
    popup.m_point = AddText(plate, "m_point", Column(574, 180, 84),
                            {.style = TextStyle::InkBold, .align = Align::Left, .fontSize = 54});
    Object& deck = AddPanel(body, "Deck", {{0, -104}, {1390, 330}}, "Panel_Well").Obj();
    for (int i = 0; i < kDeckSlots; ++i) {
        // Centres the six cards: x runs from -565 for the first to 565 for the last, in steps of
        // 226. The 2.5 is (6 - 1) / 2, so it has to change along with kDeckSlots.
        popup.m_Deck.push_back(AddLogDeckSlot(deck, {(static_cast<float>(i) - 2.5f) * 226, -4}));
    }
    // The first slot's picture stands for the whole deck: when it is inactive, the notice shows.
    // front() needs a filled m_Deck, which holds because the slots are added above and the
    // condition first runs in a later frame step.
    const auto hasNoDeck = [&popup] { return !popup.m_Deck.front()->m_Card->Obj().IsActiveSelf(); };
    Object& toast = AddPanel(SubPage::AddShownWhile(deck, "NoDeck", {}, hasNoDeck), "Plate",
                             {.size = {900, 110}}, "Toast_Bg")
                        .Obj();
    AddText(toast, "Text", {.size = {820, 80}}, {.key = SubPage::kSecretDeck});
}

}  // namespace

// Has to run before anything creates one of these by name.
void RegisterRankRows() {
    Templates::Register("UI/Component/UIRankBar", BuildRankBar);
    Templates::Register("UI/Component/UIMatchLog", BuildMatchLog);
    Templates::Register("UI/Dialog/PopupMatchDeck", BuildMatchDeck);
}

}  // namespace wl

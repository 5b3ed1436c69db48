/*
 * Builds the page shown while an opponent is sought and then found. A search emblem, a timer, a
 * tip and a cancel button are visible from the start, while the two player cards and the versus
 * emblem are made inactive for the page to reveal. BuildPageMatching adds the PageMatching
 * component first, then stores the parts in its fields.
 */
#include "content/ui/flourishes.h"
#include "content/ui/match/match_pages.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"
#include "lobby/matching/page_matching.h"

namespace wl {
namespace {

using namespace Theme;

// Blue is on the left, as on the field.
PageMatching::MatchInfo AddSide(Object& root, ETeam eTeam) {
    const bool bBlue = eTeam == ETeam::Blue;
    // Mirrors the layout: -1 puts the blue card left of the middle, 1 the red card right of it.
    const float side = bBlue ? -1 : 1;
    PageMatching::MatchInfo info;
    // With centres at -520 and 520 and a width of 780, the cards' inner edges lie at -130 and 130,
    // which leaves 260 between them for the versus emblem.
    Object& card = AddPanel(root, bBlue ? "Blue" : "Red", {{side * 520, -50}, {780, 700}}).Obj();
    info.goRoot = card;

    Object& banner =
        AddPanel(card, "Banner", {{0, 334}, {840, 124}}, Toned("Ribbon", bBlue ? Tone::Blue : Tone::Red))
            .Obj();
    info.lbNickname = AddText(banner, "lbNickname", {{0, 12}, {660, 84}}, {.style = TextStyle::Title});
    info.sprCountry = AddFlag(card, "sprCountry", {{-90, 228}, {80, 60}});
    info.lbLevel = AddText(card, "lbLevel", {{90, 228}, {220, 64}},
                           {.align = Align::Left, .color = kGold, .fontSize = 46});

    AddPanel(card, "Well", {{0, -64}, {724, 480}}, "Panel_Well");
    // Room for the seven cards of a full hand.
    Object& deck = AddGroup(card, "gridDeck", {0, -68});
    // Shrinks the cards to fit the well: four columns take 4 * 230 * 0.76, about 699 of its 724,
    // and two rows 2 * 286 * 0.76, about 435 of its 480. Seven cards fill a row of four and a row
    // of three.
    deck.SetLocalScale(Vec3(0.76f));
    info.gridDeck = deck.Add<Grid>(GridDef{.cell = {230, 286}, .columns = 4, .align = Align::Center});

    // The offset has the sign of the side, so each card comes in from its own edge of the screen.
    SlideIn(card, {side * 1100, 0});
    card.SetActive(false);
    return info;
}

Object& AddVersus(Object& root) {
    Object& versus = AddGroup(root, "m_goVS", {0, -40});
    AddGlow(versus, {{0, 0}, {480, 620}}, Hex(0xffd24a, 0.8f));
    // The pulse acts on the emblem and the zoom on the group around it, so both can run at once.
    Pulse(AddIcon(versus, "Emblem", {}, "Versus").Obj(), 0.08f, 0.45f);
    ZoomIn(versus, 0, 0.35f, 0.2f);
    versus.SetActive(false);
    return versus;
}

// A magnifying glass circles over a medal.
Object& AddSearch(Object& root) {
    Object& search = AddGroup(root, "m_goWait", {0, 170});
    search.Add<ScaleTween>(Vec3(0.6f), Vec3(1), TweenDef{.seconds = 0.35f, .easing = Easing::Overshoot});
    AddRays(search, "Rays", {{0, 0}, {820, 820}}, Hex(0xfff6c8, 0.5f));
    AddIcon(search, "Swords", {{0, 0}, {320, 320}}, "Emblem_Swords");

    // Shared by both rotations below, which have to keep the same period.
    const TweenDef circling{.seconds = 2, .repeat = TweenRepeat::Loop};
    Object& arm = AddGroup(search, "Arm", {20, -20});
    arm.Add<RotationTween>(Vec3(0), Vec3(0, 0, -360), circling);
    Object& glass = AddIcon(arm, "Glass", {{90, 0}, {150, 150}}, "Icon_Search").Obj();
    // Turns the glass back by as much as the arm turns it, so it stays upright while it circles at
    // a distance of 90 from the arm's pivot.
    glass.Add<RotationTween>(Vec3(0), Vec3(0, 0, 360), circling);
    return search;
}

void BuildPageMatching(Object& root) {
    auto& page = root.Add<PageMatching>();
    AddDim(root, 1);
    AddBackdrop(root, Hex(0x6f82ad));

    page.m_goWait = AddSearch(root);
    // The page keeps the object rather than the label, as the text is fixed by its key.
    page.m_goWaitText = AddText(root, "m_goWaitText", {{0, -68}, {1200, 90}},
                                {.key = 10200, .style = TextStyle::Title, .fontSize = 64})
                            .Obj();
    page.m_lbTimer = AddCounter(root, "m_lbTimer", {{14, 462}, {230, 72}}, "Icon_Clock");

    page.m_tip = AddInset(root, "m_tip", {{0, -232}, {1300, 150}}).Obj();
    AddIcon(*page.m_tip, "Icon", {{-565, 14}, {76, 76}}, "Icon_Book");
    AddText(*page.m_tip, "Caption", {{-565, -40}, {130, 40}}, {.key = 10202, .style = TextStyle::Small});
    // Made without a text; the page supplies the tip through this field.
    page.m_tipText = AddText(*page.m_tip, "m_tipText", {{60, 0}, {1100, 120}}, {.style = TextStyle::Ink});
    page.m_goCancel = AddButton(root, "OnClickMatchCancle", {{0, -420}, {380, 116}},
                                {&page, &PageMatching::OnClickMatchCancle},
                                {.key = 10201, .icon = "Icon_Cross", .tone = Tone::Red})
                          .root;

    // Red goes to index 0 and blue to 1, though blue stands on the left; code that indexes
    // m_MatchInfo relies on this order.
    page.m_MatchInfo = {AddSide(root, ETeam::Red), AddSide(root, ETeam::Blue)};
    page.m_goVS = AddVersus(root);
}

}  // namespace

void RegisterMatchingPage() { Templates::Register("UI/Dialog/PageMatching", BuildPageMatching); }

}  // namespace wl

/*
 * Builds the six tour steps over the main page, and the animated pointer as a template of its own.
 * The steps lie under one panel, and both the panel and the steps start inactive; the page is
 * handed references to them and decides which one shows. Taps go back to PageMain, either to close
 * the tour or to move it on. Steps 0 and 1 are popups, while the other four dim the screen and put
 * a line of advice along its top.
 */
#include "content/ui/flourishes.h"
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/theme/theme.h"
#include "core/common/com_type.h"
#include "engine/world/templates.h"
#include "lobby/main/page_main.h"

namespace wl {
namespace {

using namespace Theme;

constexpr Vec2 kCardTarget{220, 260};

/// It has a widget of its own, by which the page fades it in.
Object& AddStep(Object& panel, std::string name) {
    Object& step = AddGroup(panel, std::move(name));
    step.Add<Widget>();
    step.SetActive(false);
    return step;
}

/// The ranger's advice, along the top of the screen, and the way out of the tour.
void AddAdvice(Object& step, PageMain& page, int key) {
    Object& bar = AddGroup(step, "Advice");
    // The anchor ties the bar to the top edge, and the ground below is stretched to the screen's
    // width, so the strip has no open ends on screens wider than the layout.
    bar.Add<ScreenAnchor>(Align::Top, Vec2(0, -62));
    AddPanel(bar, "Ground", {{0, -4}, {1920, 144}}, "Bar_Bg").Obj().Add<ScreenCover>(Cover::Width);
    AddIcon(bar, "Guide", {{-880, 0}, {104, 117}}, "Master_1");
    AddText(AddPanel(bar, "Bubble", {{-90, 0}, {1440, 100}}, "Bubble").Obj(), "Text", {{0, 2}, {1360, 80}},
            {.key = key, .style = TextStyle::InkBold});
    AddButton(bar, "CloseLobbyInfo", {{796, 0}, {270, 100}}, {&page, &PageMain::CloseLobbyInfo},
              {.key = 12032, .tone = Tone::Slate});
}

void AddDeckHelp(Object& step, PageMain& page) {
    // One callback serves both the popup's own close button and the OK button at the bottom, so
    // the two ways out behave alike.
    const Callback<> close{&page, &PageMain::CloseLobbyInfo};
    Object& body =
        AddPopup(step, {.size = {1300, 880}, .key = 12020, .onClose = close, .closeName = "Close"}).body;
    // Key and height advance together with the icons: the four lines use keys 12021 to 12024 at y
    // 268, 128, -12 and -152. Lines are 128 high and 140 apart, which leaves 12 between them. A
    // new icon needs a text at the next key and room above the button at -312.
    int key = 12021;
    float y = 268;
    for (const char* icon : {"Icon_Deck", "Pointer_Hand", "Icon_Refresh", "Icon_Gold"}) {
        Object& line = AddInset(body, "Line", {{0, y}, {1190, 128}}).Obj();
        AddIcon(line, "Icon", {{-520, 0}, {92, 92}}, icon);
        AddText(line, "Text", {{56, 0}, {1010, 104}},
                {.key = key++, .style = TextStyle::Ink, .align = Align::Left});
        y -= 140;
    }
    AddButton(body, "CloseLobbyInfo", {{0, -312}, {380, 116}}, close, {.key = ComType::STRING_OK});
}

void AddWelcome(Object& step, PageMain& page) {
    Object& body = AddPopup(step, {.size = {1200, 640},
                                   .key = 12025,
                                   .onClose = {&page, &PageMain::CloseLobbyInfo},
                                   .closeName = "CloseLobbyInfo"})
                       .body;
    AddIcon(body, "Guide", {{-380, 50}, {300, 338}}, "Master_1");
    AddText(AddInset(body, "Inset", {{170, 50}, {740, 320}}).Obj(), "Text", {{0, 0}, {660, 270}},
            {.key = 12026, .style = TextStyle::Ink, .fontSize = 40});
    AddButton(body, "OnClickTutorialStep1", {{0, -200}, {420, 120}}, {&page, &PageMain::OnClickTutorialStep1},
              {.key = 12027});
}

// The page puts a card's popup behind all this; the clear dim keeps the taps from it.
void AddBuyStep(Object& step, PageMain& page) {
    AddDim(step, 0);
    AddAdvice(step, page, 12029);
    const Callback<> goOn{&page, &PageMain::OnClickTutorialStep3_2};
    Object& buy = AddGroup(step, "OnClickTutorialStep3_2");
    // The group itself takes the tap, over an area slightly larger than the 340 by 110 button
    // inside it. Both lead to the same callback, so the step goes on whether or not the page shows
    // that button.
    MakeTappable(buy, {360, 130}, goOn);
    page.m_TutorialBuy = buy;
    page.m_TutorialOwned = AddButton(buy, "m_TutorialOwned", {{0, 0}, {340, 110}}, goOn, {.key = 12033}).root;
}

void AddSwapStep(Object& step, PageMain& page) {
    AddDim(step, 0);
    AddAdvice(step, page, 12031);
    // Stored before it is made tappable, because the next line reaches the group through the
    // page's reference. No position is given here.
    page.m_TutorialSwap = AddGroup(step, "OnClickTutorialStep5");
    MakeTappable(*page.m_TutorialSwap, kCardTarget, {&page, &PageMain::OnClickTutorialStep5});
}

// For steps that just point something out: they have a dim and advice but no tap target of their
// own, unlike the buy and swap steps.
Object& AddCardStep(Object& panel, PageMain& page, std::string name, int key) {
    Object& step = AddStep(panel, std::move(name));
    AddDim(step);
    AddAdvice(step, page, key);
    return step;
}

void BuildPointer(Object& root) {
    root.Add<SortOrder>(1);
    Sprite& ring = AddIcon(root, "Ring", {.size = {170, 170}}, "Ring");
    ring.SetColor(kGold);
    // Shared by both tweens so that growth and fading stay in step: in 0.9 seconds the 170 wide
    // ring goes from 68 to 187 while its alpha falls to 0.2, then starts over.
    const TweenDef ripple{.seconds = 0.9f, .easing = Easing::Out, .repeat = TweenRepeat::Loop};
    ring.Obj().Add<ScaleTween>(Vec3(0.4f), Vec3(1.1f), ripple);
    ring.Obj().Add<AlphaTween>(1.f, 0.2f, ripple);
    Bob(AddIcon(root, "Hand", {{62, -92}, {140, 140}}, "Pointer_Hand").Obj(), 14, 0.45f);
}

}  // namespace

void AddLobbyTour(Object& root, PageMain& page) {
    Object& panel = AddGroup(root, "TutorialPanel");
    panel.SetActive(false);
    page.TutorialPanel = panel;
    // The inner assignment stores the new step in the page and the dereference passes that same
    // step on to be filled. The page's field is therefore set before the step's contents are
    // built.
    AddDeckHelp(*(page.TutorialStep0 = AddStep(panel, "TutorialStep0")), page);
    AddWelcome(*(page.TutorialStep1 = AddStep(panel, "TutorialStep1")), page);
    page.TutorialStep2 = AddCardStep(panel, page, "TutorialStep2", 12028);
    AddBuyStep(*(page.TutorialStep3 = AddStep(panel, "TutorialStep3")), page);
    page.TutorialStep4 = AddCardStep(panel, page, "TutorialStep4", 12030);
    AddSwapStep(*(page.TutorialStep5 = AddStep(panel, "TutorialStep5")), page);
}

void RegisterTourPointer() { Templates::Register("Effects/ef_ui_hereCircle_001", BuildPointer); }

}  // namespace wl

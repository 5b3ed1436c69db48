/*
 * Builds the loading page and the sign-in page on one shared title scene with a backdrop, a
 * floating logo and the version. Both show a summoner in each bottom corner, made by one helper.
 * The loading page receives references to them, parked outside the window, and moves them itself,
 * while on the sign-in page SlideIn does so without the page's help. Edge widgets hang on screen
 * anchors, so they keep their distance from the window's border at any width.
 */
#include "content/ui/flourishes.h"
#include "content/ui/startup/startup_ui.h"
#include "content/ui/theme/theme.h"
#include "engine/world/application.h"
#include "engine/world/templates.h"
#include "lobby/startup/page_loding.h"
#include "lobby/startup/page_login.h"

namespace wl {
namespace {

using namespace Theme;

// Used as factors that mirror offsets, tilt and scale, so the two must stay -1 and 1.
constexpr float kLeft = -1;
constexpr float kRight = 1;

// The anchor is a group of its own, so a child can be moved or animated relative to the window's
// edge without touching the anchor.
Object& AddAnchor(Object& parent, std::string name, Align point, const Vec2& offset = {}) {
    Object& anchor = AddGroup(parent, std::move(name));
    anchor.Add<ScreenAnchor>(point, offset);
    return anchor;
}

void AddTitleScenery(Object& root) {
    AddBackdrop(root);
    Object& title = AddGroup(root, "Title", {0, 240});
    AddRays(title, "Rays", {{0, 0}, {1300, 1300}}, Hex(0xfff6c8, 0.55f));
    Bob(AddIcon(title, "Logo", {}, "Logo").Obj(), 14, 2.2f);
    AddTwinkles(title, {{0, 0}, {1300, 480}}, 12);
    // The box is 200 wide and centred at -130, so the right-aligned text ends 30 short of the
    // window's edge.
    AddText(AddAnchor(root, "TopRight", Align::TopRight), "Version", {{-130, -36}, {200, 40}},
            {.text = "v" + Application::Version(), .style = TextStyle::Small, .align = Align::Right});
}

/// A summoner at the bottom corner on that side, `inset` from the window's edge, leaning in.
Object& AddSummoner(Object& root, std::string name, float side, float inset) {
    const bool bLeft = side == kLeft;
    Object& corner = AddAnchor(root, "Corner", bLeft ? Align::BottomLeft : Align::BottomRight);
    // The sign is turned so that a positive inset points into the window on both sides: 256 gives
    // x = 256 on the left and -256 on the right. A negative inset, such as -420, puts the summoner
    // outside.
    Object& summoner = AddGroup(corner, std::move(name), {-side * inset, 0});
    Object& picture =
        AddIcon(summoner, "Picture", {.at = {-side * 10, 280}}, bLeft ? "Title_Master_1" : "Title_Master_3")
            .Obj();
    picture.SetLocalScale(Vec3(-side, 1, 1) *
                          0.9f);  // Mirrored on the right, so the weapons face each other.
    picture.SetLocalRotation(Euler(0, 0, side * 4));
    // Moves the picture and not the returned group, so a page can slide the group while the
    // picture keeps floating. The two sides get different values and do not move in step.
    Bob(picture, 12, bLeft ? 1.3f : 1.55f);
    return summoner;
}

// The summoners and the button wait outside the window for the page to move them in.
void BuildPageLoding(Object& root) {
    auto& page = root.Add<PageLoding>();
    AddTitleScenery(root);
    page.m_LeftChar = AddSummoner(root, "m_LeftChar", kLeft, -420);
    page.m_RightChar = AddSummoner(root, "m_RightChar", kRight, -420);

    Object& bottom = AddAnchor(root, "Bottom", Align::Bottom);
    page.sliderLoading = AddProgressBar(bottom, "sliderLoading", {{0, 100}, {1100, 48}}, Tone::Gold);
    page.sliderLoading->SetValue(0);
    // The label and the tip hang on the bar, so hiding the bar hides them as well.
    Object& bar = page.sliderLoading->Obj();
    page.labelLoading = AddText(bar, "labelLoading", {{0, 64}, {1100, 56}});
    page.tip = AddText(bar, "tip", {{0, -56}, {1100, 40}}, {.style = TextStyle::Small});

    // Puts the button's centre at -200 - 50 = -250 and its upper edge at -165, below the window.
    // The page brings it in by raising this group.
    page.m_BtnOk = AddGroup(bottom, "m_BtnOk", {0, -200});
    const ButtonParts play =
        AddButton(*page.m_BtnOk, "OnClickOk", {{0, -50}, {560, 170}}, {&page, &PageLoding::OnClickOk},
                  {.key = 10010, .icon = "Icon_Battle"});
    // Applied to the button inside the group, so it does not interfere with the group's movement.
    Pulse(play.root, 0.04f, 0.7f);
}

void BuildPageLogin(Object& root) {
    auto& page = root.Add<PageLogin>();
    AddTitleScenery(root);
    // Starts at 256 - 680 = -424, outside the window, and ends at the inset of 256.
    SlideIn(AddSummoner(root, "LeftSummoner", kLeft, 256), {-680, 0});
    SlideIn(AddSummoner(root, "RightSummoner", kRight, 256), {680, 0});

    // No references are kept, because the page gets nothing from these buttons but their taps.
    Object& choices = AddPanel(root, "Choices", {{0, -260}, {760, 360}}, "Panel_Glass").Obj();
    AddButton(choices, "OnClickGuestLogin", {{0, 76}, {690, 136}}, {&page, &PageLogin::OnClickGuestLogin},
              {.key = 10012, .icon = "Icon_Play"});
    AddButton(choices, "OnClickGoogleLogin", {{0, -84}, {690, 112}}, {&page, &PageLogin::OnClickGoogleLogin},
              {.key = 10011, .icon = "Icon_Player", .tone = Tone::Blue});
}

}  // namespace

void RegisterTitlePages() {
    Templates::Register("UI/Dialog/PageLoding", BuildPageLoding);
    Templates::Register("UI/Dialog/PageLogin", BuildPageLogin);
}

}  // namespace wl

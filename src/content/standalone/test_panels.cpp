/*
 * Builds the room list, sign-in, nickname and matching panels, plus a bare title label, and
 * registers each as a template. Each panel builder first adds the panel component to the root,
 * then creates the widgets, binding their clicks to that component and storing in its fields the
 * widgets it works with. The two small forms share AddForm, which like the matching panel stands
 * on AddWindow, while the room list uses a popup with a close button.
 */
#include "lobby/standalone/test_panels.h"

#include "content/standalone/captions.h"
#include "content/standalone/standalone.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

/// These panels go straight below the UI root, where the pages would cover them.
constexpr int kAbovePages = 10;

/// Returns the frame. Without a close button it neither dims nor blocks the tools around it.
Object& AddWindow(Object& root, const Vec2& size, int key) {
    root.Add<SortOrder>(kAbovePages);
    Object& frame = AddPanel(root, "Frame", {.size = size}, "Popup_Frame").Obj();
    // Positions count from the frame's centre with y upwards, so the ribbon's centre lies 16 below
    // the top edge: at 204 for a frame 440 high.
    AddRibbon(frame, "Title", {0, size.y / 2 - 16}, 600, key);
    return frame;
}

void BuildRoomList(Object& root) {
    using Panel = Panel_LobbyMain;
    // The component must exist before the popup, since the close button and all the buttons below
    // bind to its address.
    auto& panel = root.Add<Panel>();
    root.Add<SortOrder>(kAbovePages);
    Object& body =
        AddPopup(root,
                 {.size = {1100, 920}, .key = Caption::kRooms, .onClose = {&panel, &Panel::OnClickClose}})
            .body;
    panel.mTitle = AddText(body, "mTitle", {{0, 340}, {960, 56}}, {.color = kGold});

    // One handler for each row, in row order. The handlers take no argument, so the row number is
    // carried by the choice of function.
    constexpr void (Panel::*kJoins[])() = {&Panel::OnClickBtn1, &Panel::OnClickBtn2, &Panel::OnClickBtn3,
                                           &Panel::OnClickBtn4, &Panel::OnClickBtn5};
    for (int i = 0; i < std::ssize(kJoins); ++i) {
        // Rows count from 0 but names from 1: row 0 is "OnClickBtn1" at y 240, and row 4 is
        // "OnClickBtn5" at y -208. The step of 112 leaves a gap of 8 between buttons 104 high.
        // mButtonText needs room for as many entries as kJoins has.
        panel.mButtonText[i] =
            AddButton(body, "OnClickBtn" + std::to_string(i + 1), {{0, 240 - 112 * i}, {980, 104}},
                      {&panel, kJoins[i]},
                      {.key = Caption::kNoRoom, .tone = Tone::Blue, .captionName = "mButtonText"})
                .caption;
    }
    AddButton(body, "OnClickCreate", {{0, -350}, {520, 120}}, {&panel, &Panel::OnClickCreate},
              {.key = Caption::kCreateRoom, .icon = "Icon_Plus"});
}

// The texts of one form. Callers fill it by position, and the three keys are all plain ints, so
// two swapped keys still compile and merely show the wrong captions.
struct FormDef {
    int titleKey;
    const char* fieldName;
    int hintKey;
    const char* buttonName;
    int buttonKey;
};

/// One text field above one button.
void AddForm(Object& root, const FormDef& def, Ref<TextInput>& field, Ref<Button>& button,
             Callback<> onClick) {
    // The field and button parameters are the panel's own references; they are set here so that
    // the panel can reach the widgets after the build.
    Object& frame = AddWindow(root, {860, 440}, def.titleKey);
    field = AddTextInput(frame, def.fieldName, {{0, 50}, {700, 104}}, {.placeholderKey = def.hintKey}).input;
    button =
        AddButton(frame, def.buttonName, {{0, -104}, {380, 120}}, std::move(onClick), {.key = def.buttonKey})
            .button;
}

void BuildLogin(Object& root) {
    auto& panel = root.Add<Panel_Login>();
    AddForm(root, {Caption::kSignIn, "mInputId", Caption::kAccountId, "OnClickLogin", Caption::kSignIn},
            panel.mInputId, panel.mBtnLogin, {&panel, &Panel_Login::OnClickLogin});
}

void BuildNickname(Object& root) {
    auto& panel = root.Add<Panel_NickName>();
    AddForm(root,
            {Caption::kNickname, "mInputNickName", Caption::kNicknameHint, "OnClickChange", Caption::kChange},
            panel.mInputNickName, panel.mBtnLogin, {&panel, &Panel_NickName::OnClickChange});
}

void BuildMatching(Object& root) {
    using Panel = Panel_Matching;
    auto& panel = root.Add<Panel>();
    Object& frame = AddWindow(root, {1560, 700}, Caption::kMatching);
    AddIcon(frame, "Versus", {{0, 56}, {190, 190}}, "Versus");

    // Seats 1 and 2 belong to the first team and 3 and 4 to the second, so the order of the
    // handlers must agree with the split at i < 2 below.
    constexpr void (Panel::*kSeats[])() = {&Panel::OnClickReady1, &Panel::OnClickReady2,
                                           &Panel::OnClickReady3, &Panel::OnClickReady4};
    for (int i = 0; i < std::ssize(kSeats); ++i) {
        const bool first = i < 2;
        const std::string team = first ? "mTeam1" : "mTeam2";
        // The team picks the column and i % 2 the row. Seat i = 1 lands at (-410, -38) and seat i
        // = 2 at (410, 150). The name and status are appended to the lists of the seat's team, so
        // i = 2 becomes the first entry of the second team's lists, and both lists stay in step.
        Object& seat = AddPanel(frame, "Seat", {{first ? -410 : 410, 150 - i % 2 * 188}, {620, 168}},
                                first ? "M_Nick_Bg_Blue" : "M_Nick_Bg_Red")
                           .Obj();
        (first ? panel.mTeam1NickName : panel.mTeam2NickName)
            .push_back(AddText(seat, team + "NickName", {{-110, 30}, {340, 56}},
                               {.key = Caption::kEmptySeat, .align = Align::Left}));
        (first ? panel.mTeam1Status : panel.mTeam2Status)
            .push_back(AddText(seat, team + "Status", {{-110, -26}, {340, 44}},
                               {.key = Caption::kWaiting, .style = TextStyle::Small, .align = Align::Left}));
        AddButton(seat, "OnClickReady" + std::to_string(i + 1), {{180, 0}, {210, 104}}, {&panel, kSeats[i]},
                  {.key = Caption::kSetReady, .tone = Tone::Green});
    }
    // The button gets an empty callback here and is handed to the panel through its field.
    panel.mBtnLogin =
        AddButton(frame, "mBtnLogin", {{0, -230}, {400, 120}}, {}, {.key = Caption::kStart}).button;
}

}  // namespace

void Standalone::RegisterTestPanels() {
    Templates::Register("UI/Panel_LobbyMain", BuildRoomList);
    Templates::Register("UI/Panel_Login", BuildLogin);
    Templates::Register("UI/Panel_NickName", BuildNickname);
    Templates::Register("UI/Panel_Matching", BuildMatching);
    Templates::Register("2DTest/Title", [](Object& root) {
        root.Add<Label>(Styled({800, 80}, {.key = Caption::kTest, .style = TextStyle::Title}));
    });
}

}  // namespace wl

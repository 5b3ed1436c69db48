/*
 * Builds the options popup, the language popup with its row template, and the system menu page.
 * Options has three switch rows above four buttons, and the switches hand their ground, knob and
 * text back to PopupSystem, which has to set their look. The language grid starts empty, its rows
 * being a template of their own. In these builders the component is added before the widgets that
 * are bound to it.
 */
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/lobby/popup_parts.h"
#include "engine/world/templates.h"
#include "lobby/options/page_system_menu.h"
#include "lobby/options/popup_language.h"
#include "lobby/options/popup_system.h"
#include "lobby/options/ui_language.h"

namespace wl {
namespace {

using namespace Theme;

// Used for the row's face and chosen mark and for the grid's cells in BuildLanguages, so rows and
// cells stay the same size.
constexpr Vec2 kLanguageSize{430, 108};

// The fixed part of a switch row. The widgets it creates are returned through the separate
// reference parameters of AddSwitchRow.
struct SwitchDef {
    std::string button;
    std::string fields;  ///< What the names of its three widgets begin with.
    Callback<> onClick;
    int key;
    std::string icon;
};

/// A whole row is the switch's touch target.
void AddSwitchRow(Object& body, float y, const SwitchDef& def, Ref<Sprite>& ground, Ref<Sprite>& knob,
                  Ref<Label>& text) {
    const Vec2 size{900, 120};
    Object& row = AddPanel(body, def.button, {{0, y}, size}, "List_Bg").Obj();
    // The button goes on the row's panel with the panel's full size. The pressed scale is close to
    // 1 because a row 900 wide would move visibly at its ends with a stronger one: 0.99 already
    // draws each end in by 4.5.
    row.Add<Button>(ButtonDef{.size = size, .pressedScale = 0.99f}).onClick.Add(def.onClick);
    AddIcon(row, "Icon", {{-380, 3}, {80, 80}}, def.icon);
    AddText(row, "Caption", {{-70, 3}, {500, 60}}, {.key = def.key, .align = Align::Left});

    // Drawn in the on state as a starting look; nothing here reads the actual setting. Text and
    // knob are children of the ground, so their positions count from its middle.
    ground = AddIcon(row, def.fields + "_Bg", {.at = {316, 3}}, "Option_Sound_On");
    text = AddText(ground->Obj(), def.fields + "_Text", {.size = {96, 48}},
                   {.style = TextStyle::InkBold, .fontSize = 32});
    // Text and knob both start at the ground's centre, where the 84 wide knob covers most of the
    // 96 wide text box. The popup has to move them apart to suit the setting.
    knob = AddIcon(ground->Obj(), def.fields + "_Btn", {.size = {84, 84}}, "Option_Sound_On_Btn");
}

void AddSwitches(Object& body, PopupSystem& popup) {
    // Rows stand at 252, 124 and -4. That is a step of 128 for a height of 120, leaving 8 between
    // them. The three references must be passed as ground, knob, text; ground and knob have the
    // same type, so swapping them would still compile.
    AddSwitchRow(
        body, 252,
        {"OnClickBgmSound", "m_BgmSound", {&popup, &PopupSystem::OnClickBgmSound}, 12061, "Icon_Music"},
        popup.m_BgmSound_Bg, popup.m_BgmSound_Btn, popup.m_BgmSound_Text);
    AddSwitchRow(body, 124,
                 {"OnClickEffectSound",
                  "m_EffectSound",
                  {&popup, &PopupSystem::OnClickEffectSound},
                  12062,
                  "Icon_Sound"},
                 popup.m_EffectSound_Bg, popup.m_EffectSound_Btn, popup.m_EffectSound_Text);
    AddSwitchRow(body, -4,
                 {"OnClickFriend", "m_Friend", {&popup, &PopupSystem::OnClickFriend}, 12063, "Icon_Friends"},
                 popup.m_Friend_Bg, popup.m_Friend_Btn, popup.m_Friend_Text);
}

void BuildOptions(Object& root) {
    auto& popup = root.Add<PopupSystem>();
    Object& body = AddPopup(root, {.size = {1020, 820},
                                   .key = 12060,
                                   .onClose = {&popup, &PopupSystem::Close},
                                   .closeName = "Close"})
                       .body;
    AddSwitches(body, popup);

    // Two by two: columns at -230 and 230 leave 20 between buttons 440 wide, and rows at -156 and
    // -284 leave 16 between heights of 112.
    const Vec2 size{440, 112};
    AddButton(body, "OnClickLanguage", {{-230, -156}, size}, {&popup, &PopupSystem::OnClickLanguage},
              {.key = 12064, .icon = "Icon_Language", .tone = Tone::Blue});
    AddButton(body, "OnClickTuto", {{230, -156}, size}, {&popup, &PopupSystem::OnClickTuto},
              {.key = 12065, .icon = "Icon_Book", .tone = Tone::Blue});
    AddButton(body, "OnClickInfo", {{-230, -284}, size}, {&popup, &PopupSystem::OnClickInfo},
              {.key = 12066, .icon = "Icon_Info", .tone = Tone::Blue});
    AddButton(body, "OnClickGoogle", {{230, -284}, size}, {&popup, &PopupSystem::OnClickGoogle},
              {.key = 12067, .icon = "Icon_Exit", .tone = Tone::Red});
}

void BuildLanguageRow(Object& root) {
    // Rows are built one at a time, so the shared group number is what links their toggles.
    constexpr int kLanguageGroup = 1;
    auto& row = root.Add<UILanguage>();
    Object& face = AddPanel(root, "OnClickLanguage", {.size = kLanguageSize}, "List_Bg").Obj();
    // As large as the face and passed to the toggle as its mark, tick included. The name is added
    // after it so that the highlight does not cover it.
    Object& chosen = AddPanel(face, "Chosen", {.size = kLanguageSize}, "List_Bg_me").Obj();
    AddIcon(chosen, "Tick", {{-166, 4}, {60, 60}}, "Icon_Check_Green");
    row.text = AddText(face, "text", {{36, 4}, {320, 64}}, {.align = Align::Left, .fontSize = 36});
    // The toggle is stored first, as the next line adds the click handler through the row's
    // reference.
    row.toggle = face.Add<Toggle>(ToggleDef{.mark = chosen, .group = kLanguageGroup});
    row.toggle->onClick.Add(&row, &UILanguage::OnClickLanguage);
}

void BuildLanguages(Object& root) {
    auto& popup = root.Add<PopupLanguage>();
    Object& body = AddPopup(root, {.size = {1440, 780},
                                   .key = 12064,
                                   .onClose = {&popup, &PopupLanguage::Close},
                                   .closeName = "Close"})
                       .body;
    // Cells are 442 by 120, the row plus 12 each way. Three columns take 1326 of the popup's 1440
    // width.
    popup.grid = AddGroup(body, "grid", {0, -10})
                     .Add<Grid>(GridDef{.cell = kLanguageSize + 12.f, .columns = 3, .align = Align::Center});
}

void BuildSystemMenu(Object& root) {
    auto& page = root.Add<PageSystemMenu>();
    AddBackdrop(root);
    // No onClose is passed, unlike in the other two popups here, so the exit button below is the
    // way out that this builder provides.
    Object& body = AddPopup(root, {.size = {820, 640}, .key = 12068}).body;
    AddIcon(body, "Logo", {{0, 70}, {600, 280}}, "Logo");
    AddButton(body, "onClickExit", {{0, -190}, {440, 120}}, {&page, &PageSystemMenu::onClickExit},
              {.key = 12069, .icon = "Icon_Left"});
}

}  // namespace

// The row is registered beside the popups because the language grid needs it as a template of its
// own.
void RegisterOptions() {
    Templates::Register("UI/Dialog/PopupSystem", BuildOptions);
    Templates::Register("UI/Dialog/PopupLanguage", BuildLanguages);
    Templates::Register("UI/Component/UILanguage", BuildLanguageRow);
    Templates::Register("UI/Dialog/PageSystemMenu", BuildSystemMenu);
}

}  // namespace wl

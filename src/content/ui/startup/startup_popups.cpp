/*
 * Builds two popups, one that asks for consent to two documents and one that asks for a nickname,
 * and registers them as templates. In both, the component goes on the root first, then the widgets
 * are added, their taps bound to its methods and the parts it must change stored in its fields.
 * The two consent lines come from one helper and differ in their number, text and callbacks.
 */
#include "content/ui/startup/startup_ui.h"
#include "content/ui/theme/theme.h"
#include "core/common/com_type.h"
#include "engine/world/templates.h"
#include "lobby/popups/popup_nickname.h"
#include "lobby/popups/popup_terms.h"

// Neither popup has a close button: behind them there is nothing else to do.
namespace wl {
namespace {

using namespace Theme;

constexpr int kNicknameLength = 12;

struct Consent {
    // Text rather than a number, because it is appended to object names: "1" gives OnClickCheck1,
    // OnClickView1 and m_Check1.
    std::string number;
    int key;
    Callback<> onCheck;
    Callback<> onView;
};

/// Returns the check mark. The whole line ticks it.
Object& AddConsent(Object& body, float y, const Consent& consent) {
    Object& row = AddInset(body, "Row", {{0, y}, {1060, 140}}).Obj();
    Object& check = AddGroup(row, "OnClickCheck" + consent.number, {-120, 0});
    // The touch area covers -520 to 280 of the row, and the view button starts at 300. Widening
    // either one could make a tap meant for reading the document tick the line instead.
    MakeTappable(check, {800, 130}, consent.onCheck);
    Object& box = AddIcon(check, "Box", {.at = {-330, 0}}, "Check_Box").Obj();
    AddText(check, "Caption", {{60, 0}, {660, 100}},
            {.key = consent.key, .style = TextStyle::InkBold, .align = Align::Left});
    AddButton(row, "OnClickView" + consent.number, {{405, -4}, {210, 96}}, consent.onView,
              {.key = 10024, .icon = "Icon_Book", .tone = Tone::Blue});
    // A child of the box, so it moves along with it. It is returned as built, still active;
    // whether it shows as ticked is controlled through the popup's field.
    return AddIcon(box, "m_Check" + consent.number, {{6, 6}, {84, 84}}, "Icon_Check_Green").Obj();
}

void BuildPopupTerms(Object& root) {
    auto& popup = root.Add<PopupTerms>();
    Object& body = AddPopup(root, {.size = {1180, 780}, .key = 10020}).body;
    AddText(body, "Hint", {{0, 236}, {1060, 96}}, {.key = 10021, .style = TextStyle::Body});
    // The rows are 140 high and their centres 160 apart, which leaves a gap of 20.
    popup.m_Check1 = AddConsent(
        body, 100, {"1", 10022, {&popup, &PopupTerms::OnClickCheck1}, {&popup, &PopupTerms::OnClickView1}});
    popup.m_Check2 = AddConsent(
        body, -60, {"2", 10023, {&popup, &PopupTerms::OnClickCheck2}, {&popup, &PopupTerms::OnClickView2}});
    // Keeps the face sprite and not the button, which lets the popup change how the button looks.
    popup.m_BtnAgree = AddButton(body, "OnClickAgree", {{0, -250}, {560, 130}},
                                 {&popup, &PopupTerms::OnClickAgree}, {.key = 10025, .tone = Tone::Green})
                           .face;
}

void BuildPopupNickname(Object& root) {
    auto& popup = root.Add<PopupNickname>();
    Object& body = AddPopup(root, {.size = {1080, 620}, .key = 10030}).body;
    AddIcon(body, "Summoner", {{-340, 56}, {250, 280}}, "Master_1");
    AddText(body, "Question", {{140, 150}, {660, 70}}, {.key = 10031});
    // The length limit is enforced by the input field itself while the player types.
    popup.nickname = AddTextInput(body, "nickname", {{140, 44}, {660, 110}},
                                  {.placeholderKey = 10032, .maxLength = kNicknameLength})
                         .input;
    // Submitting from the keyboard takes the same path as the OK button, so any check in OnClickOK
    // covers both.
    popup.nickname->onSubmit.Add(&popup, &PopupNickname::OnClickOK);
    AddText(body, "Limit", {{140, -44}, {660, 44}}, {.key = 10033, .style = TextStyle::Hint});
    AddButton(body, "OnClickOK", {{0, -186}, {400, 120}}, {&popup, &PopupNickname::OnClickOK},
              {.key = ComType::STRING_OK, .icon = "Icon_Check"});
}

}  // namespace

void RegisterStartupPopups() {
    Templates::Register("UI/Dialog/PopupTerms", BuildPopupTerms);
    Templates::Register("UI/Dialog/PopupNickname", BuildPopupNickname);
}

}  // namespace wl

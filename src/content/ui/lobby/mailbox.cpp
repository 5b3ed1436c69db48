/*
 * Builds the mailbox popup and the row for a single mail, registered as separate templates. The
 * popup starts with an empty grid, and rows are not made here. Both builders add their component
 * first and then store in it the widgets it has to update.
 */
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/lobby/popup_parts.h"
#include "engine/world/templates.h"
#include "lobby/mail/mail_slot.h"
#include "lobby/mail/ui_popup_mail.h"

namespace wl {
namespace {

using namespace Theme;

// Sets the row's panel as well as the list's cell and width in BuildMailbox, so the two templates
// stay matched.
constexpr Vec2 kRowSize{1094, 136};

void BuildMailSlot(Object& root) {
    auto& slot = root.Add<MailSlot>();
    AddPanel(root, "Ground", {.size = kRowSize}, "List_Bg");
    slot.m_sprIcon = AddIcon(root, "m_sprIcon", {{-466, 3}, {116, 108}}, "Icon_Gift");
    slot.m_lbName = AddText(root, "m_lbName", {{-70, 24}, {640, 54}}, {.align = Align::Left});
    slot.m_lbData =
        AddText(root, "m_lbData", {{-70, -24}, {640, 38}}, {.style = TextStyle::Hint, .align = Align::Left});
    AddButton(root, "OnClickRecv", {{408, 0}, {230, 100}}, {&slot, &MailSlot::OnClickRecv},
              {.key = 12041, .tone = Tone::Green});
}

void BuildMailbox(Object& root) {
    auto& popup = root.Add<UIPopupMail>();
    const PopupParts parts =
        AddPopup(root, {.size = {1250, 920}, .key = 12040, .onClose = {&popup, &UIPopupMail::OnClickClose}});
    popup.m_Tween = AddOpeningTween(parts);

    // A cell is the row plus 6 each way, 1100 by 142. The view is 1150 wide, which leaves 50
    // beside the cells, and 640 high, which shows about four and a half rows.
    const ListParts list = AddList(parts.body, "m_ScrollView", {{0, 50}, {kRowSize.x + 56, 640}},
                                   {.cell = kRowSize + 6.f, .gridName = "m_Grid", .barName = "m_Scrollbar"});
    popup.m_ScrollView = list.view;
    popup.m_Grid = list.grid;
    popup.m_Scrollbar = list.bar;
    // Centred on the same point as the list, so it stands in the middle of the space the rows
    // would fill.
    popup.m_Nodata = AddEmptyNotice(parts.body, "m_Nodata", {0, 50}, "Icon_Mail", 12043);

    popup.m_lbCount = AddCounter(parts.body, "m_lbCount", {{-436, -342}, {230, 64}}, "Icon_Mail");
    AddButton(parts.body, "OnClickRecvAll", {{365, -344}, {420, 116}}, {&popup, &UIPopupMail::OnClickRecvAll},
              {.key = 12042, .icon = "Icon_Gift"});
}

}  // namespace

void RegisterMailbox() {
    Templates::Register("UI/Dialog/UIPopupMail", BuildMailbox);
    Templates::Register("UI/Component/MailSlot", BuildMailSlot);
}

}  // namespace wl

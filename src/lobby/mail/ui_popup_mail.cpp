/*
 * Shows the mailbox from a kept list of posts. Open requests the list, SetMailList stores and
 * draws it, and a tap on a row sends a request with that post's sid. The row stays until
 * RemoveSlot is called, which erases the post and redraws without moving the scroll.
 */
#include "lobby/mail/ui_popup_mail.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "lobby/mail/mail_slot.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

constexpr int kMailboxSize = 100;

}  // namespace

void UIPopupMail::Open() {
    UIBase::Open();
    m_NetMgr->RequestMailList();
    m_Tween->Restart();
}

void UIPopupMail::SetMailList(std::vector<PostVo> listMail) {
    m_listMail = std::move(listMail);
    DisplayMailList(true);
}

void UIPopupMail::DisplayMailList(bool bResetScroll) {
    m_Grid->Obj().DestroyChildren();
    m_Nodata->SetActive(m_listMail.empty());
    for (const PostVo& mail : m_listMail) {
        const auto slot = m_UIMgr->AddComponentTo<MailSlot>(m_Grid->Obj(), EUIComponent::MailSlot);
        if (slot) slot->Init(mail, {this, &UIPopupMail::OnCallbackRecv});
    }
    m_Grid->Reposition();
    // The size is only shown, not enforced: three posts read "3/100".
    m_lbCount->SetText(fmt::format("{}/{}", m_listMail.size(), kMailboxSize));
    if (bResetScroll) StartRoutine(CoResetScroll());
}

Routine UIPopupMail::CoResetScroll() {
    co_await EndOfFrame();
    m_ScrollView->ResetPosition();
    co_await EndOfFrame();
    m_Scrollbar->SetValue(0);
}

void UIPopupMail::RemoveSlot(std::int64_t nSID) {
    // A sid that is not in the list leaves it as it was, and the redraw does no harm.
    std::erase_if(m_listMail, [nSID](const PostVo& mail) { return mail.post_sid == nSID; });
    DisplayMailList(false);
}

void UIPopupMail::OnClickRecvAll() {
    if (!m_listMail.empty()) m_NetMgr->RequestMailRecvAll();
}

void UIPopupMail::OnCallbackRecv(std::int64_t nSID) { m_NetMgr->RequestMailRecv(nSID); }

void UIPopupMail::OnClickClose() {
    m_Grid->Obj().DestroyChildren();
    Close();
}

}  // namespace wl

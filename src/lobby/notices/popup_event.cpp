/*
 * Shows an event popup whose tick doubles as a way out: ticking closes it at once, and any close
 * made while the tick is shown runs the callback.
 */
#include "lobby/notices/popup_event.h"

#include "core/common/com_util.h"
#include "engine/ui/label.h"

namespace wl {

void PopupEvent::Initialize() {
    m_language = ComUtil::GetLanguage();
    m_ChkText->SetText(m_language == Language::Korean
                           ? "하루동안 보지 않으시려면 체크해주세요."
                           : "Please check if you do not want to see during the day.");
    // Close reads this object's active state as the answer, so it must start hidden.
    m_Check1->SetActive(false);
    UIBase::Initialize();
}

void PopupEvent::OnClickCheck1() {
    m_Check1->SetActive(!m_Check1->IsActiveSelf());
    if (m_Check1->IsActiveSelf()) Close();
}

void PopupEvent::Close() {
    if (m_Check1->IsActiveSelf()) CB();
    InfoPopup::Close();
}

}  // namespace wl

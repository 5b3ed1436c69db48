/*
 * Queues messages and plays them in one routine, which takes in those added while it runs and
 * closes the toast once the queue is empty.
 */
#include "core/ui/toast_message.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {

void ToastMessage::SetMessage(const std::string& strText) {
    Open();
    m_MsgQueue.push_back(strText);
    if (!m_bProc) StartRoutine(CoShow());
}

void ToastMessage::Close() {
    m_bProc = false;
    StopAllRoutines();
    m_MsgQueue.clear();
    UIBase::Close();
}

Routine ToastMessage::CoShow() {
    m_bProc = true;
    while (!m_MsgQueue.empty()) {
        m_lbText->SetText(m_MsgQueue.front());
        m_MsgQueue.pop_front();

        m_sprMsgBg->Obj().SetActive(true);
        co_await CoFade(0, 1);
        co_await Seconds(m_fMsgTime);
        co_await CoFade(1, 0);
        m_sprMsgBg->Obj().SetActive(false);
    }
    Close();
}

// With a fade time of 1 and frames of 0.25, a fade in gives 0.25, 0.5, 0.75 and 1.
Routine ToastMessage::CoFade(float fFrom, float fTo) {
    for (float fTime = 0; fTime < m_fFadeTime;) {
        fTime += Clock::Delta();
        m_sprMsgBg->SetAlpha(Lerp(fFrom, fTo, fTime / m_fFadeTime));
        co_await NextFrame();
    }
    // Sets the exact end value, even when a fade time of 0 skips the loop.
    m_sprMsgBg->SetAlpha(fTo);
}

}  // namespace wl

#pragma once

#include <deque>
#include <string>

#include "core/ui/ui_base.h"

namespace wl {

class Label;
class Sprite;

/// Shows short messages one after another, each fading in and out, without blocking the player.
class ToastMessage : public UIBase {
public:
    void SetMessage(const std::string& strText);
    /// Cuts the present message off and drops the waiting ones.
    void Close() override;

    Ref<Sprite> m_sprMsgBg;
    Ref<Label> m_lbText;
    float m_fFadeTime = 1;
    float m_fMsgTime = 2;

private:
    Routine CoShow();
    Routine CoFade(float fFrom, float fTo);

    std::deque<std::string> m_MsgQueue;
    bool m_bProc = false;
};

}  // namespace wl

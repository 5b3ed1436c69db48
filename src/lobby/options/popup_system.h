#pragma once

#include "core/ui/ui_base.h"

namespace wl {

class Label;
class Sprite;

/// The options. Each is stored as soon as it is pressed.
class PopupSystem : public UIBase {
public:
    void Open() override;
    void Close() override;
    /// Draws the three switches and applies the volumes.
    void Init();
    void DefaultClickSound();

    void OnClickBgmSound();
    void OnClickEffectSound();
    /// Switches friends' invitations and other push messages.
    void OnClickFriend();
    void OnClickLanguage();
    /// The terms of service.
    void OnClickInfo();
    /// Signs out.
    void OnClickGoogle();
    void OnClickTuto();

    Ref<Sprite> m_BgmSound_Bg;
    Ref<Sprite> m_BgmSound_Btn;
    Ref<Label> m_BgmSound_Text;
    Ref<Sprite> m_EffectSound_Bg;
    Ref<Sprite> m_EffectSound_Btn;
    Ref<Label> m_EffectSound_Text;
    Ref<Sprite> m_Friend_Bg;
    Ref<Sprite> m_Friend_Btn;
    Ref<Label> m_Friend_Text;
    float m_fDuration = 3;

private:
    void SwitchVolume(float& fVolume, const char* strPref);

    float m_bSound = 1;
    float m_eSound = 1;
    bool m_Friend = false;
    Ref<UIBase> popup;
};

}  // namespace wl

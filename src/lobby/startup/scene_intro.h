#pragma once

#include "core/framework/scene_base.h"

namespace wl {

class Widget;

/// The first scene: loads the interface sounds, and fades the logo in and out to the jingle.
class SceneIntro : public SceneBase {
public:
    void Initialize() override;
    Routine CoInitialize() override;

    Ref<Widget> m_texLogo;
    Ref<Object> m_UIEffect;
    float m_fDelayTime = 1;  ///< The pauses before and after, and the length of the fade-out.
    float m_fFadeInOutTime = 1;
    float m_fFreezeTime = 2;

private:
    Routine ProcFadeIn();
    Routine ProcFadeOut();
};

}  // namespace wl

/*
 * Runs the opening logo as one timed routine, then asks for the loading scene. Initialize loads
 * the sounds and starts it; both fades advance by frame time, so their length does not hang on the
 * frame rate.
 */
#include "lobby/startup/scene_intro.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/widget.h"
#include "engine/world/clock.h"

namespace wl {

void SceneIntro::Initialize() {
    SceneBase::Initialize();
    m_eCurScene = ESceneType::Intro;
    m_SoundMgr->LoadSFX();
    m_SoundMgr->MakeSFX(ESoundID::brovik_jingle);
    StartRoutine(CoInitialize());
}

Routine SceneIntro::CoInitialize() {
    // With the default fields the whole run takes about 6 seconds: 1 + 1 + 2 + 1 + 1.
    co_await Seconds(m_fDelayTime);
    co_await ProcFadeIn();
    co_await Seconds(m_fFreezeTime);
    co_await ProcFadeOut();
    co_await Seconds(m_fDelayTime);
    SetNextScene(ESceneType::Loding);
}

Routine SceneIntro::ProcFadeIn() {
    m_texLogo->Obj().SetActive(true);
    for (float fTime = 0; fTime < m_fFadeInOutTime;) {
        fTime += Clock::Delta();
        m_texLogo->SetAlpha(fTime / m_fFadeInOutTime);
        co_await NextFrame();
    }
}

Routine SceneIntro::ProcFadeOut() {
    for (float fAlpha = 1; fAlpha > 0;) {
        // With m_fDelayTime at 1, a frame of 0.02 seconds takes 0.02 off the alpha, so about 50
        // frames in all.
        fAlpha -= Clock::Delta() / m_fDelayTime;
        m_texLogo->SetAlpha(fAlpha);
        co_await NextFrame();
    }
    m_texLogo->Obj().SetActive(false);
}

}  // namespace wl

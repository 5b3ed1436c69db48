#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/framework/base_singleton.h"
#include "core/sound/sound_id.h"

namespace wl {

class AudioClip;
class AudioSource;
class ResourceManager;

/// Plays the music, on the scene's camera, and the sound effects, each on a short-lived object.
class SoundManager : public BaseSingleton<SoundManager> {
public:
    void Init() override;
    void Clear() override { m_dicClip.clear(); }

    /// Makes the object the listener and the carrier of the music.
    void SetListnerTransform(Object& trans);

    /// An interrupting tune remembers the one that it replaces, for `StopBGM(true)` to resume.
    void PlayBGM(ESoundID eID, bool bLoop = true, bool bInterrupt = false);
    void StopBGM(bool bInterruptBGM = false);

    /// With a target the sound follows it and ends with it. Even a looping one lasts one clip length.
    void MakeSFX(std::string_view strSfxName, Object* tfTarget = nullptr, bool bLoop = false);
    /// Interface sounds only, and never looping.
    void MakeSFX(ESoundID eID, Object* tfTarget = nullptr, bool bLoop = false);
    void MakeSFX_Position(std::string_view strSfxName, const Vec3& vPos);
    void MakeSFX_Position(ESoundID eID, const Vec3& vPos);

    /// Null when there is no such clip.
    const AudioClip* LoadAudioClip(ESoundID eID);
    const AudioClip* LoadAudioClip(std::string_view strAudioName);
    /// Loads the interface sounds ahead of their use.
    void LoadSFX();
    void LoadBGM() {}

    void SetMute(bool bMute);
    void SetBgmVolume(float fVolume);
    /// Holds for effects started later.
    void SetSfxVolume(float fVolume);
    void SetPitch(float fPitch);

    bool m_bLoadedSFX = false;

private:
    Ref<Object> CreateCarrier(const Vec3& vPos);
    void PlayEffect(Object* carrier, const AudioClip& clip, bool bLoop) const;

    Ref<ResourceManager> m_ResourceMgr;
    std::map<std::string, const AudioClip*, std::less<>> m_dicClip;
    ESoundID m_ePlayBGM_ID = ESoundID::NONE;
    ESoundID m_eInterruptBgm_ID = ESoundID::NONE;
    Ref<Object> m_Listener;
    Ref<AudioSource> m_BgmAudio;
    Ref<Object> m_prefAudioObject;
    bool m_bMute = false;
    float m_fMaxVolume = 1;
    float m_fBgmVolume = 1;
    float m_fSfxVolume = 1;
    float m_fMaxPitch = 1;
    float m_fBgmPitch = 1;
    float m_fSfxPitch = 1;
};

/// Plays an interface sound: `PlayUiSound(ESoundID::ui_click)`.
inline void PlayUiSound(ESoundID eID) { SoundManager::Instance().MakeSFX(eID); }

}  // namespace wl

/*
 * Plays one music tune through a source on or under the listener object, and each effect through a
 * carrier object of its own that goes away after one clip length. Init must come before the first
 * clip lookup, since it sets the resource manager that lookups and CreateCarrier use.
 * SetListnerTransform must come before PlayBGM, which otherwise logs an error and plays nothing.
 * Music and effects share one clip cache, keyed by name. Volume and pitch changes reach the music
 * source at once, while an effect keeps the values it started with.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "base/enum_names.h"
#include "core/common/com_type.h"
#include "core/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/services/prefs.h"
#include "engine/world/log.h"

namespace wl {

void SoundManager::Init() {
    if (!m_ResourceMgr) m_ResourceMgr = ResourceManager::Instance();
    // The preference stores "sound on", the flag its opposite: 1 or no stored value gives false.
    m_bMute = Prefs::GetInt(ComType::PREF_SOUND, 1) != 1;
    m_fBgmVolume = Prefs::GetFloat(ComType::PREF_BGM_SOUND, 1);
    m_fSfxVolume = Prefs::GetFloat(ComType::PREF_EFFECT_SOUND, 1);
}

void SoundManager::SetListnerTransform(Object& trans) {
    m_Listener = trans;
    if (!trans.Get<AudioListener>()) trans.Add<AudioListener>();
    // A source on the object itself is preferred; failing that, a child named "Music" is added to
    // hold one.
    m_BgmAudio = trans.Get<AudioSource>();
    if (!m_BgmAudio) m_BgmAudio = trans.AddChild("Music").Add<AudioSource>();
}

void SoundManager::PlayBGM(ESoundID eID, bool bLoop, bool bInterrupt) {
    if (!m_BgmAudio) return Log::Error("Audio Source is null..!");
    m_BgmAudio->Stop();
    if (bInterrupt) {
        if (eID == m_eInterruptBgm_ID) return;
        // With bgm_lobby as the current tune, an interrupting bgm_battle stores bgm_lobby here
        // before the next assignment overwrites it.
        m_eInterruptBgm_ID = m_ePlayBGM_ID;
    }
    m_ePlayBGM_ID = eID;

    const AudioClip* clip = LoadAudioClip(eID);
    if (!clip) return Log::Error("Load AudioClip is null.. ClipName:{}", EnumName(eID));
    m_BgmAudio->SetClip(clip);
    m_BgmAudio->SetVolume(m_fBgmVolume);
    m_BgmAudio->SetPitch(m_fBgmPitch);
    m_BgmAudio->SetLoop(bLoop);
    if (!m_bMute) m_BgmAudio->Play();
}

void SoundManager::StopBGM(bool bInterruptBGM) {
    if (bInterruptBGM) {
        // Passing false for bInterrupt keeps the tune being left from being remembered in its
        // turn. The slot is emptied only afterwards, because it supplies the argument.
        PlayBGM(m_eInterruptBgm_ID, true, false);
        m_eInterruptBgm_ID = ESoundID::NONE;
    } else if (m_BgmAudio) {
        m_BgmAudio->Stop();
    }
}

void SoundManager::MakeSFX(std::string_view strSfxName, Object* tfTarget, bool bLoop) {
    // While muted, an effect ends here, before a clip is loaded or an object made.
    const AudioClip* clip = m_bMute ? nullptr : LoadAudioClip(strSfxName);
    if (!clip) return;

    Ref<Object> carrier;
    if (tfTarget) {
        carrier = CreateCarrier(tfTarget->Position());
        if (carrier) carrier->SetParent(tfTarget);
    } else if (m_BgmAudio) {
        // An effect without a target hangs under the music's object. With no music source either,
        // the carrier stays empty and PlayEffect returns at once.
        carrier = m_BgmAudio->Obj().AddChild(clip->Name());
        carrier->Add<AudioSource>();
    }
    PlayEffect(carrier, *clip, bLoop);
}

void SoundManager::MakeSFX(ESoundID eID, Object* tfTarget, bool /*bLoop*/) {
    // Both bounds are markers and not sounds, so ui_click passes while bgm_lobby, which precedes
    // FX_START, is ignored.
    if (eID > ESoundID::FX_START && eID < ESoundID::FX_END) MakeSFX(EnumName(eID), tfTarget, false);
}

void SoundManager::MakeSFX_Position(std::string_view strSfxName, const Vec3& vPos) {
    const AudioClip* clip = m_bMute ? nullptr : LoadAudioClip(strSfxName);
    if (clip) PlayEffect(CreateCarrier(vPos), *clip, false);
}

void SoundManager::MakeSFX_Position(ESoundID eID, const Vec3& vPos) { MakeSFX_Position(EnumName(eID), vPos); }

Ref<Object> SoundManager::CreateCarrier(const Vec3& vPos) {
    return m_ResourceMgr->CreateObject(EResourceLoadType::Prefabs, "PrefAudioSource", vPos);
}

void SoundManager::PlayEffect(Object* carrier, const AudioClip& clip, bool bLoop) const {
    if (!carrier) return;
    // Scheduled before the source is looked up, so that a carrier without one is removed too.
    carrier->Destroy(clip.Length());
    const auto source = carrier->Get<AudioSource>();
    if (!source) return;
    source->SetClip(&clip);
    source->SetVolume(m_fSfxVolume);
    source->SetPitch(m_fSfxPitch);
    source->SetLoop(bLoop);
    source->Play();
}

const AudioClip* SoundManager::LoadAudioClip(ESoundID eID) { return LoadAudioClip(EnumName(eID)); }

const AudioClip* SoundManager::LoadAudioClip(std::string_view strAudioName) {
    // The tables write "0", or nothing, where a row has no sound.
    if (strAudioName.empty() || strAudioName == "0") return nullptr;
    if (const auto cached = m_dicClip.find(strAudioName); cached != m_dicClip.end()) return cached->second;

    // The resource manager's clip wins over the engine's own. Only a clip that was found is
    // cached, so a missing name is searched for again on the next request.
    const AudioClip* clip = m_ResourceMgr->LoadAudioClip(strAudioName);
    if (!clip) clip = Audio::LoadClip(strAudioName);
    if (clip) m_dicClip.emplace(strAudioName, clip);
    return clip;
}

void SoundManager::LoadSFX() {
    if (std::exchange(m_bLoadedSFX, true)) return;
    for (int id = static_cast<int>(ESoundID::FX_START) + 1; id < static_cast<int>(ESoundID::FX_END); ++id) {
        LoadAudioClip(ESoundID{id});
    }
}

void SoundManager::SetMute(bool bMute) {
    m_bMute = bMute;
    if (m_BgmAudio) m_BgmAudio->SetMute(bMute);
}

void SoundManager::SetBgmVolume(float fVolume) {
    m_fBgmVolume = std::min(fVolume, m_fMaxVolume);
    if (m_BgmAudio) m_BgmAudio->SetVolume(m_fBgmVolume);
}

void SoundManager::SetSfxVolume(float fVolume) { m_fSfxVolume = std::min(fVolume, m_fMaxVolume); }

void SoundManager::SetPitch(float fPitch) {
    // Only values above the maximum are changed: with the limit of 1, 1.5 becomes 1 and 0.8 stays.
    m_fBgmPitch = m_fSfxPitch = std::min(fPitch, m_fMaxPitch);
    if (m_BgmAudio) m_BgmAudio->SetPitch(m_fBgmPitch);
}

}  // namespace wl

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace wl {

/// A sound among the built content. The engine keeps every clip that was asked for until it shuts down.
class AudioClip {
public:
    AudioClip(std::string path, float length) : m_path(std::move(path)), m_length(length) {}

    /// Such as "sound/ui_click".
    const std::string& Path() const { return m_path; }
    /// The last piece of the path.
    std::string Name() const { return m_path.substr(m_path.rfind('/') + 1); }
    /// In seconds.
    float Length() const { return m_length; }

private:
    std::string m_path;
    float m_length;
};

/// Without a sound card, or with `EngineDef::sound` off, the engine is silent: clips are not decoded,
/// and sources still start and end with the clock.
namespace Audio {

/// No more sources than this are heard at once. A new one silences the oldest that does not loop.
inline constexpr int kVoices = 16;
/// The same limit for any one clip. Of those that start it in the same frame, only the first is heard.
inline constexpr int kVoicesPerClip = 3;

/// The clip at a path such as "sound/ui_click". Null when there is none, which is logged once as a
/// warning and noted among the missing assets.
const AudioClip* LoadClip(std::string_view path);
/// The same without complaint, for trying one place before another.
const AudioClip* FindClip(std::string_view path);

/// For measuring: from now on the mix goes to `ReadMix` instead of the sound card.
void CaptureMix();
/// The next stretch of the captured mix: left and right samples in turn, full scale being 1.
std::vector<float> ReadMix(float seconds);

}  // namespace Audio

/// Plays one clip at a time, on real time. It stops when it is disabled or destroyed.
class AudioSource : public Component {
public:
    /// Stops what was playing.
    void SetClip(const AudioClip* clip);
    const AudioClip* Clip() const { return m_clip; }

    /// From 0 to 1. This and the settings below also change what is playing.
    void SetVolume(float volume);
    float Volume() const { return m_volume; }
    /// The playing speed; 1 is the clip's own.
    void SetPitch(float pitch);
    float Pitch() const { return m_pitch; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Loops() const { return m_loop; }
    /// A muted source goes on playing, unheard.
    void SetMute(bool mute) { m_mute = mute; }
    bool IsMuted() const { return m_mute; }
    /// A spatial source is heard from its side of the listener. Distance does not soften it.
    void SetSpatial(bool spatial) { m_spatial = spatial; }
    bool IsSpatial() const { return m_spatial; }

    /// From the clip's beginning. Nothing without a clip, or on an inactive object.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    const AudioClip* m_clip = nullptr;
    float m_volume = 1;
    float m_pitch = 1;
    double m_secondsPlayed = 0;
    bool m_loop = false;
    bool m_mute = false;
    bool m_spatial = false;
    bool m_playing = false;
};

/// The ears, usually on the camera; the one enabled last counts. Without one every source is central.
class AudioListener : public Component {
protected:
    void OnEnable() override;
};

}  // namespace wl

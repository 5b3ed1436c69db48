/*
 * Plays the clips of audio sources through a mixer with a limited number of voices. `Play` and
 * `Stop` enter and remove a source in the list of playing ones, and a source gets a voice only if
 * there is room. Early in each frame the playing time of all listed sources moves on, heard or
 * not, and one-shots that are over are stopped. Late in the frame the voices take over the current
 * settings of their sources. Without a mixer there are no voices, but the timing goes on just the
 * same.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <map>

#include "base/files.h"
#include "engine/audio/mixer.h"
#include "engine/world/clock.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/system.h"
#include "engine/world/world.h"

namespace wl {
namespace {

/// Keeps a sound at the screen's edge in both ears.
constexpr float kWidestPan = 0.6f;

std::string FileOfClip(std::string_view path) { return (AssetFolder() / path).string() + ".wav"; }

}  // namespace

/// Keeps the clips, moves playing sources along the clock, and shares the voices out among them.
class AudioSystem : public System {
public:
    AudioSystem() {
        if (!Engine::Current().Def().sound) return;
        m_mixer = Mixer::Open(Mixer::Output::SoundCard, Audio::kVoices);
        if (!m_mixer) Log::Info("There is no sound card; running silent");
    }

    const AudioClip* FindClip(std::string_view path) {
        // A missing file leaves an empty entry, so it is looked for only once. Map entries do not
        // move, so the returned pointer stays valid as more clips are added, and two sources of
        // one clip can be matched by address.
        const auto [clip, isNew] = m_clips.try_emplace(std::string(path));
        if (isNew) {
            if (const auto length = SoundFileSeconds(FileOfClip(path))) {
                clip->second.emplace(clip->first, *length);
            }
        }
        return clip->second ? &*clip->second : nullptr;
    }

    void Capture() {
        // The voices refer to channels of the old mixer and go with it. Sources that are playing
        // stay listed and keep their time, but are unheard until played again.
        m_voices.clear();
        m_mixer.reset();
        m_mixer = Mixer::Open(Mixer::Output::Capture, Audio::kVoices);
    }

    std::vector<float> ReadMix(float seconds) {
        return m_mixer ? m_mixer->Render(seconds) : std::vector<float>();
    }

    void SetListener(AudioListener& listener) { m_listener = listener; }

    void Start(AudioSource& source) {
        // Listed before a voice is sought, so that a source that gets none still ends after its
        // proper time.
        m_playing.emplace_back(source);
        if (!m_mixer) return;
        // `MakeRoomFor` looks through the source of every voice, so empty ones must be gone first.
        ForgetTheGone();
        if (const auto channel = MakeRoomFor(source)) {
            m_voices.push_back({source, *channel, Clock::FrameCount()});
            m_mixer->Start(*channel, FileOfClip(source.Clip()->Path()), TuningOf(source));
        }
    }

    void Stop(const AudioSource& source) {
        std::erase_if(m_playing, [&](const auto& other) { return other.Get() == &source; });
        Silence(std::find_if(m_voices.begin(), m_voices.end(),
                             [&](const Voice& voice) { return voice.source.Get() == &source; }));
    }

    // Early in the frame, so that a source is not charged for the frame in which it was started.
    void OnDeliver() override {
        ForgetTheGone();
        // A copy, because `Stop` erases from `m_playing` during the loop.
        const auto playing = m_playing;
        for (const auto& source : playing) {
            // A clip of 3 seconds at pitch 1.5 is over after 2 seconds. At pitch 0 its time stands
            // still, and a one-shot does not end by itself.
            source->m_secondsPlayed += Clock::RealDelta() * source->Pitch();
            if (!source->Loops() && source->m_secondsPlayed >= source->Clip()->Length()) source->Stop();
        }
    }

    void OnLateFrame() override {
        ForgetTheGone();
        // The setters of a source only store their values; a voice that is already sounding picks
        // them up here.
        for (const Voice& voice : m_voices) m_mixer->Tune(voice.channel, TuningOf(*voice.source));
    }

private:
    struct Voice {
        Ref<AudioSource> source;
        int channel;
        std::uint64_t startFrame;
    };
    using Voices = std::vector<Voice>;

    void Silence(Voices::iterator voice) {
        // A source may be playing without a voice. Voices exist only while there is a mixer, so
        // past this line `m_mixer` is not null.
        if (voice == m_voices.end()) return;
        m_mixer->Stop(voice->channel);
        m_voices.erase(voice);
    }

    /// A source that is destroyed before its creation call never gets to stop itself.
    void ForgetTheGone() {
        std::erase_if(m_playing, [](const auto& source) { return !source; });
        // The channels are stopped before the entries are erased, since only the entries know the
        // channel numbers.
        for (const Voice& voice : m_voices) {
            if (!voice.source) m_mixer->Stop(voice.channel);
        }
        std::erase_if(m_voices, [](const Voice& voice) { return !voice.source; });
    }

    /// A channel for the source, or nothing when it is to play unheard.
    std::optional<int> MakeRoomFor(const AudioSource& source) {
        const auto isTwin = [&](const Voice& voice) { return voice.source->Clip() == source.Clip(); };
        // Copies of a clip that start together would add up to one loud copy.
        const auto isInUnison = [&](const Voice& voice) {
            return isTwin(voice) && voice.startFrame == Clock::FrameCount();
        };
        const auto isOneShot = [](const Voice& voice) { return !voice.source->Loops(); };

        if (std::ranges::any_of(m_voices, isInUnison)) return std::nullopt;
        // At its limit a clip gives up its own oldest voice. Otherwise, with all channels taken,
        // the oldest one-shot makes way. If all of them loop, nothing is silenced, no channel is
        // found below, and the new source plays unheard.
        if (std::ranges::count_if(m_voices, isTwin) >= Audio::kVoicesPerClip) {
            Silence(std::ranges::find_if(m_voices, isTwin));
        } else if (std::ssize(m_voices) == Audio::kVoices) {
            Silence(std::ranges::find_if(m_voices, isOneShot));
        }
        for (int channel = 0; channel < Audio::kVoices; ++channel) {
            if (std::ranges::count(m_voices, channel, &Voice::channel) == 0) return channel;
        }
        return std::nullopt;
    }

    float PanOf(const AudioSource& source) const {
        if (!source.IsSpatial() || !m_listener || !m_listener->IsRunning()) return 0;
        const Vec3 offset = m_listener->Obj().ToLocal(source.Obj().Position());
        // An offset with x 4 and length 5 gives 0.8, held to 0.6. The minimum of 1 lets the pan
        // shrink towards the centre at close range: x 0.2 at length 0.2 gives 0.2, not 1. It also
        // avoids dividing by zero.
        return std::clamp(offset.x / std::max(glm::length(offset), 1.f), -kWidestPan, kWidestPan);
    }

    Mixer::Tuning TuningOf(const AudioSource& source) const {
        // Muting only takes the gain to 0; the source keeps its voice and its time runs on.
        return {.gain = source.IsMuted() ? 0 : source.Volume(),
                .pitch = source.Pitch(),
                .pan = PanOf(source),
                .loop = source.Loops()};
    }

    std::map<std::string, std::optional<AudioClip>> m_clips;
    std::unique_ptr<Mixer> m_mixer;  // Null when silent.
    std::vector<Ref<AudioSource>> m_playing;
    Voices m_voices;  // The oldest first.
    Ref<AudioListener> m_listener;
};

const AudioClip* Audio::FindClip(std::string_view path) { return GetSystem<AudioSystem>().FindClip(path); }

const AudioClip* Audio::LoadClip(std::string_view path) {
    const AudioClip* clip = FindClip(path);
    if (!clip && MissingAssets::Note("clip", path)) Log::Warning("There is no clip \"{}\"", path);
    return clip;
}

void Audio::CaptureMix() { GetSystem<AudioSystem>().Capture(); }

std::vector<float> Audio::ReadMix(float seconds) { return GetSystem<AudioSystem>().ReadMix(seconds); }

void AudioSource::SetClip(const AudioClip* clip) {
    // Stopping comes first because the system reads the clip of every listed source, which must
    // not become null while it is listed.
    Stop();
    m_clip = clip;
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.f, 1.f); }

// A negative pitch would make the playing time run backwards.
void AudioSource::SetPitch(float pitch) { m_pitch = std::max(pitch, 0.f); }

void AudioSource::Play() {
    // A source that is already playing starts over; without this it would be listed twice and its
    // time counted double.
    Stop();
    if (!m_clip || !IsEnabled() || !Obj().IsActive()) return;
    m_playing = true;
    m_secondsPlayed = 0;
    GetSystem<AudioSystem>().Start(*this);
}

void AudioSource::Stop() {
    // Clearing the flag along with the test makes a second call do nothing.
    if (std::exchange(m_playing, false)) GetSystem<AudioSystem>().Stop(*this);
}

// The listener enabled last counts. When it is switched off, sounds go to the centre; an earlier
// listener does not take over again by itself.
void AudioListener::OnEnable() { GetSystem<AudioSystem>().SetListener(*this); }

}  // namespace wl

/*
 * Plays sound files on numbered channels through OpenAL, into a sound card or into a loopback
 * device whose mix is read back. Opening makes one context current and creates one source per
 * channel; a channel number is an index into that list and is not range-checked. Starting a
 * channel decodes its file on first use and keeps the buffer until the mixer is destroyed. The
 * `al` calls act on the current context, so they need an open mixer.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <cstdlib>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <sndfile.hh>
#include <unistd.h>

#include "engine/world/log.h"

namespace wl {
namespace {

constexpr int kCaptureRate = 44100;
/// Headroom for music under a handful of effects; the output limiter catches what is left.
constexpr float kMasterGain = 0.8f;

/// Discards what is written to stderr while it lives. Each sound server and driver that is tried in vain
/// complains there, and they share no switch for it. Setting ALSOFT_LOGLEVEL lets them speak.
class QuietStderr {
public:
    // Each early return leaves `m_saved` at -1, which tells the destructor that there is nothing
    // to restore. The saved copy is close-on-exec, so child programs do not inherit it.
    QuietStderr() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStderr() {
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

ALCdevice* OpenDevice(bool capture) {
    // Lives until the device call has returned, so stderr is back before the caller goes on.
    const QuietStderr quiet;
    return capture ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

ALuint Decode(const std::string& file) {
    SndfileHandle sound(file);
    // Frames times channels, since samples interleave: one second of stereo at 44100 Hz is 88200
    // shorts, or 176400 bytes.
    std::vector<short> samples(sound.frames() * sound.channels());
    if (sound.error() || sound.channels() > 2 || sound.readf(samples.data(), sound.frames()) <= 0) {
        Log::Warning("Cannot decode {}", file);
        return AL_NONE;
    }
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), sound.samplerate());
    return buffer;
}

}  // namespace

std::optional<float> SoundFileSeconds(const std::string& file) {
    const SndfileHandle sound(file);
    if (sound.error() || sound.frames() <= 0) return std::nullopt;
    return static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
}

struct Mixer::State {
    Output output;
    ALCdevice* device;
    ALCcontext* context;
    std::vector<ALuint> sources;
    // By file path. A file that could not be decoded stays here as `AL_NONE`, so it is neither
    // tried nor logged again.
    std::map<std::string, ALuint> buffers;
};

std::unique_ptr<Mixer> Mixer::Open(Output output, int channels) {
    const bool capture = output == Output::Capture;
    ALCdevice* device = OpenDevice(capture);
    if (!device) return nullptr;

    // Pairs of name and value, ended by the single 0 pushed below; additions must come before it.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (capture) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kCaptureRate});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Turns off softening by distance, so a source's position affects direction alone.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);

    auto state = std::make_unique<State>(State{output, device, context, std::vector<ALuint>(channels)});
    alGenSources(channels, state->sources.data());
    return std::unique_ptr<Mixer>(new Mixer(std::move(state)));
}

Mixer::Mixer(std::unique_ptr<State> state) : m_state(std::move(state)) {}

Mixer::~Mixer() {
    // The order matters: a buffer cannot be deleted while a source uses it, both need the context
    // current, and the device closes after its context.
    alDeleteSources(static_cast<ALsizei>(m_state->sources.size()), m_state->sources.data());
    for (const auto& [file, buffer] : m_state->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_state->context);
    alcCloseDevice(m_state->device);
}

void Mixer::Start(int channel, const std::string& file, const Tuning& tuning) {
    const auto [buffer, isNew] = m_state->buffers.try_emplace(file);
    if (isNew) buffer->second = Decode(file);

    const ALuint source = m_state->sources[channel];
    // A source refuses a new buffer while it is playing or paused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
    Tune(channel, tuning);
    alSourcePlay(source);
}

// Pan becomes a point on the unit circle: 0.6 gives x = 0.6 and z = -0.8. Beyond -1 to 1 the root
// would be of a negative number. OpenAL does not place stereo buffers, so pan acts on mono files.
void Mixer::Tune(int channel, const Tuning& tuning) {
    const ALuint source = m_state->sources[channel];
    alSourcef(source, AL_GAIN, tuning.gain);
    alSourcef(source, AL_PITCH, tuning.pitch);
    alSourcei(source, AL_LOOPING, tuning.loop);
    // The library's listener stays at the origin, facing -z; sources sit on an arc in front of it.
    alSource3f(source, AL_POSITION, tuning.pan, 0, -std::sqrt(1 - tuning.pan * tuning.pan));
}

void Mixer::Stop(int channel) { alSourceStop(m_state->sources[channel]); }

std::vector<float> Mixer::Render(float seconds) {
    if (m_state->output != Output::Capture) return {};
    // Half a second is 22050 frames, hence 44100 floats. A fraction of a frame is dropped.
    const auto frames = static_cast<ALCsizei>(seconds * kCaptureRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_state->device, samples.data(), frames);
    return samples;
}

}  // namespace wl

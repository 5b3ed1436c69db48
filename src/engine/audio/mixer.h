#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wl {

/// The length of a sound file, from its header alone; nothing when it is not one.
std::optional<float> SoundFileSeconds(const std::string& file);

/// An open output with a fixed number of channels, each playing one sound file. Private to the engine.
class Mixer {
public:
    enum class Output { SoundCard, Capture };

    struct Tuning {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< From -1, left, to 1, right.
        bool loop = false;
    };

    /// Null when there is no such output.
    static std::unique_ptr<Mixer> Open(Output output, int channels);
    ~Mixer();

    void Start(int channel, const std::string& file, const Tuning& tuning);
    void Tune(int channel, const Tuning& tuning);
    void Stop(int channel);

    /// Mixes the next stretch of a captured output; empty for a sound card.
    std::vector<float> Render(float seconds);

private:
    struct State;
    explicit Mixer(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

}  // namespace wl

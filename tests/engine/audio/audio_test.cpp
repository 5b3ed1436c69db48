/*
 * Plays clips through sound sources and checks their state, the log and the mixed samples. Sources
 * are timed even without sound output, so play length, pitch and looping can be tested by running
 * frames alone. Tests that need samples call CaptureMix first, then Listen, which steps the game
 * and reads an equally long piece of mix, keeping the loudest sample of each side.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/world/clock.h"
#include "support/engine_test.h"

namespace wl {
namespace {

// Peaks below this count as silence; full scale is 1.
constexpr float kSilence = 0.001f;

class AudioTest : public EngineTest {
protected:
    /// Before the sound library first starts, which reads these once in a process: only ALSA, with no
    /// devices, so that no test tries the machine's sound server or card.
    static void SetUpTestSuite() {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        unsetenv("ALSOFT_LOGLEVEL");
    }

    struct Peaks {
        float left = 0;
        float right = 0;
    };

    static AudioSource& Play(std::string_view clip, const Vec3& position = {}) {
        auto& source = World::Create("Source", position).Add<AudioSource>();
        source.SetClip(Audio::LoadClip(clip));
        source.SetSpatial(true);
        source.Play();
        return source;
    }

    /// Runs frames and the mix side by side.
    Peaks Listen(float seconds) {
        Peaks peaks;
        // Rounded to whole frames: 0.2 s at 30 fps is 6 frames, each followed by 1/30 s of mix.
        for (long frames = std::lround(seconds * m_fps); frames > 0; --frames) {
            Step();
            const std::vector<float> mix = Audio::ReadMix(1.f / m_fps);
            // Samples are interleaved, left then right, hence the step of two.
            for (std::size_t i = 0; i < mix.size(); i += 2) {
                peaks.left = std::max(peaks.left, std::abs(mix[i]));
                peaks.right = std::max(peaks.right, std::abs(mix[i + 1]));
            }
        }
        return peaks;
    }
};

TEST_F(AudioTest, WithoutASoundCardItRunsSilentAndSaysSoOnlyInTheLog) {
    Restart({.sound = true});

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Play("sound/ui_click").IsPlaying());
    std::fputs("still heard", stderr);
    // An exact match shows two things: starting without a card printed nothing, and stderr still
    // works afterwards.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still heard");
    EXPECT_TRUE(Logged("no sound card"));
}

TEST_F(AudioTest, WithoutSoundPlayFollowsRealTimeAndPitch) {
    Clock::SetTimeScale(0);
    const AudioSource& plain = Play("sound/victory_jingle");
    AudioSource& slow = Play("sound/victory_jingle");
    AudioSource& looping = Play("sound/ui_click");
    slow.SetPitch(0.5f);
    looping.SetLoop(true);

    // Game time stands still here, so clips must end by real time. 0.1 s past the plain clip's
    // length, the one at half pitch is only about halfway through.
    RunFor(plain.Clip()->Length() - 0.1);
    EXPECT_TRUE(plain.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(slow.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.Obj().SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioTest, OnlyALoadNotesAMissingClip) {
    EXPECT_FALSE(Audio::FindClip("sound/perhaps"));
    EXPECT_FALSE(Play("sound/absent").IsPlaying());
    // Play in this fixture loads its clip, which records the missing name; the FindClip above
    // leaves no entry.
    EXPECT_THAT(MissingAssets::List(), testing::ElementsAre("clip sound/absent"));
}

TEST_F(AudioTest, TheMixFollowsVolumeMuteSideAndDestruction) {
    Audio::CaptureMix();
    World::Create("Camera").Add<AudioListener>();
    EXPECT_LT(Listen(0.2f).left, kSilence);

    AudioSource& source = Play("sound/ui_click", {10, 0, 10});
    source.SetLoop(true);
    const Peaks full = Listen(0.3f);
    EXPECT_GT(full.right, 0.1f);
    EXPECT_LT(full.left, full.right / 2);

    const auto settledPeak = [this] {
        // The first stretch is thrown away, so that sound mixed before the change does not count
        // towards the peak.
        Listen(0.3f);
        return Listen(0.3f).right;
    };
    source.SetVolume(0.5f);
    EXPECT_NEAR(settledPeak(), full.right / 2, 0.02f);
    source.SetMute(true);
    EXPECT_LT(settledPeak(), kSilence);
    // Unmuted again first, so that the silence measured next can come only from the destruction.
    source.SetMute(false);
    source.Obj().Destroy();
    EXPECT_LT(settledPeak(), kSilence);
}

TEST_F(AudioTest, ACrowdedFightNeitherClipsNorEndsTheMusic) {
    Audio::CaptureMix();
    Play("sound/bgm_battle").SetLoop(true);
    for (int frame = 0; frame < 20; ++frame) {
        for (const char* name : {"base_death", "ingame_mid_open", "ingame_start", "skill_meteor_start",
                                 "skill_mine_hit", "skill_thunderbolt_start", "unit_turtle_skill"}) {
            // Seven clips, five copies each, make 35 new sources a frame and 700 in all.
            for (int copy = 0; copy < 5; ++copy) Play(std::string("sound/") + name);
        }
        EXPECT_LE(Listen(1.f / m_fps).left, 1);
    }
    // Gives the effects time to die away, so that what is heard next is the looping music.
    Listen(3);
    EXPECT_GT(Listen(0.5f).left, 0.02f);
}

}  // namespace
}  // namespace wl

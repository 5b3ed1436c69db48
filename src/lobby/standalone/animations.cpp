/*
 * Runs two animations as routines: a picture that wiggles and returns to rest, and a background
 * that drifts along a chain of random border points. Wave may be called again while a wiggle runs;
 * it replaces the routine but keeps the rest angles.
 */
#include "lobby/standalone/animations.h"

#include "engine/ui/tween.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace wl {
namespace {

/// In degrees: there and back.
constexpr float kSwingsFrom[] = {17, -17};
constexpr float kSwingPause = 0.01f;

}  // namespace

void TextureWave::Wave() {
    // A wiggle that interrupts another must not take a swing for the picture's rest.
    if (!m_wave.IsRunning()) m_restAngles = tweened::Rotation::Get(WaveTexture->Obj());
    m_wave.Stop();
    m_wave = StartRoutine(StartWave());
}

Routine TextureWave::StartWave() {
    const double start = Clock::Time();
    do {
        for (const float from : kSwingsFrom) {
            RotationTween::Run(WaveTexture->Obj(), WaveTime, {0, 0, -from}).m_from = {0, 0, from};
            // Qualified because the member Seconds hides the function.
            co_await wl::Seconds(WaveTime + kSwingPause);
        }
    } while (Clock::Time() - start <= Seconds);
    RotationTween::Run(WaveTexture->Obj(), WaveTime, m_restAngles);
    // Keeps the routine running until the picture is back, so that a new Wave does not record a
    // half-turned angle as its rest.
    co_await wl::Seconds(WaveTime);
}

void TileBGAni::OnStart() {
    PickTarget();
    StartRoutine("CoAni", CoAni());
}

void TileBGAni::PickTarget() {
    const auto [left, bottom, width, height] = m_Bound;
    const int side = Random::Range(0, 4);
    // Sides 0 and 1 are left and right, with a random height; 2 is the bottom and the rest the
    // top, with a random x.
    if (side < 2) {
        m_Target = {side == 0 ? left : left + width, Random::Range(bottom, bottom + height), 0};
    } else {
        m_Target = {Random::Range(left, left + width), side == 2 ? bottom : bottom + height, 0};
    }
}

Routine TileBGAni::CoAni() {
    for (;;) {
        co_await EndOfFrame();
        Obj().SetLocalPosition(MoveTowards(Obj().LocalPosition(), m_Target, m_Speed * Clock::Delta()));
        if (Obj().LocalPosition() == m_Target) PickTarget();
    }
}

}  // namespace wl

#pragma once

#include <cstdint>

#include "base/dates.h"

/// The only source of time for game code. It stands still within a frame.
namespace wl::Clock {

/// The length of a physics step, in scaled seconds.
inline constexpr float kFixedStep = 0.02f;

/// This frame's length under the time scale. After a long stall it counts a third of a second at most.
float Delta();
/// This frame's length, whatever the time scale.
float RealDelta();

/// Scaled seconds since the engine started.
double Time();
/// Real seconds since the engine started.
double RealTime();
/// The date and time of day.
UnixTime Now();

std::uint64_t FrameCount();

/// Holds from the next frame, and across scene loads. 0 pauses scaled time.
void SetTimeScale(float scale);
float TimeScale();

}  // namespace wl::Clock

#include "engine/window/frame_pacer.h"

#include <algorithm>

namespace wl {
namespace {

/// Swaps are judged afresh over so many.
constexpr int kSwapsJudged = 30;
/// The share of a frame that swaps take on average when they wait for the display. One that returns at once
/// takes a small fraction of a millisecond; one that waits, the rest of the refresh after the frame's work.
constexpr double kWaitingShare = 0.25;

}  // namespace

FramePacer::FramePacer(int refreshRate, bool waitAsked)
    : m_budget(1.0 / std::min(refreshRate > 0 ? refreshRate : kMostFramesPerSecond, kMostFramesPerSecond)),
      m_waitAsked(waitAsked),
      m_fasterDisplay(refreshRate > kMostFramesPerSecond) {}

void FramePacer::NoteSwap(double seconds) {
    m_swapSeconds += seconds;
    if (++m_swaps < kSwapsJudged) return;
    m_paced = m_waitAsked && m_swapSeconds / m_swaps >= kWaitingShare * m_budget;
    m_swaps = 0;
    m_swapSeconds = 0;
}

double FramePacer::RestOfFrame(double seconds, bool swapped) const {
    if (swapped && m_paced && !m_fasterDisplay) return 0;
    return std::max(0.0, m_budget - seconds);
}

}  // namespace wl

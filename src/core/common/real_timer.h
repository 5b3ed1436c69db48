#pragma once

#include "engine/world/clock.h"

namespace wl {

/// A stopwatch on real time, which the time scale does not touch: the match clock.
class CRealTimer {
public:
    void ResetTime(float fTime) {
        m_fStartTime = Clock::RealTime();
        m_fCurTime = fTime;
    }
    float GetTime() const { return static_cast<float>(Clock::RealTime() - m_fStartTime) + m_fCurTime; }

private:
    double m_fStartTime = Clock::RealTime();
    float m_fCurTime = 0;
};

}  // namespace wl

#pragma once

#include "engine/world/clock.h"

namespace wl {

/// A stopwatch for the match clock. It counts real time, which the time scale does not touch, unless it is
/// made to count the battle's own time, which stands still while the time scale is 0.
class CRealTimer {
public:
    enum class EBase { Real, Scaled };

    explicit CRealTimer(EBase eBase = EBase::Real) : m_eBase(eBase), m_fStartTime(Now()) {}

    void ResetTime(float fTime) {
        m_fStartTime = Now();
        m_fCurTime = fTime;
    }
    float GetTime() const { return static_cast<float>(Now() - m_fStartTime) + m_fCurTime; }

private:
    double Now() const { return m_eBase == EBase::Real ? Clock::RealTime() : Clock::Time(); }

    EBase m_eBase;
    double m_fStartTime;
    float m_fCurTime = 0;
};

}  // namespace wl

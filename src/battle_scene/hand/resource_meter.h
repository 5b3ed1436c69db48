#pragma once

namespace wl {

/// The arithmetic of a player's resource: a point for each charge period, which the resource step
/// shortens, up to the cap, and a point for each 100 of kill experience. The HUD's gauge counts the
/// player's own by it, and the master the other player's, so that both come to the same count.
class ResourceMeter {
public:
    static constexpr int kStartingCount = 6;   ///< Every match starts with this many points.
    static constexpr int MAX_EXP_VALUE = 100;  ///< The kill experience that earns a point.

    /// One frame of charge. Returns whether it completed a point; what it ran over by is lost.
    bool Charge(float fDelta);
    /// One point up, within the cap.
    void AddPoint();
    /// Earns one point at most, and the rest carries over. Returns whether the experience reached a point,
    /// which the cap may leave unpaid.
    bool AddExp(int nAddValue);
    /// Nothing stops a count from going below zero; it charges up again from there.
    void Spend(int nCost) { m_nCost -= nCost; }
    void SetCount(int nCost) { m_nCost = nCost; }
    void SetMultiply(float fValue) { m_fMultiplyTime = fValue; }

    int Count() const { return m_nCost; }
    bool IsFull() const;
    /// Towards the next point, from 0 to 1.
    float ChargeShare() const;
    float ExpShare() const { return static_cast<float>(m_nExp) / MAX_EXP_VALUE; }

private:
    int m_nCost = 0;
    float m_fTime = 0;
    float m_fMultiplyTime = 1;
    int m_nExp = 0;
};

}  // namespace wl

#pragma once

#include <algorithm>

#include "core/common/enums.h"

namespace wl {

/// `HP` is the maximum; the present HP is the controller's.
enum class EEntityStat { HP, HpRec, AtkPower, AtkSpeed, MovSpeed, END };

enum class ECondition {
    HpRecovery,
    AttackPow,
    PhysicalDef,
    MagicDef,
    CriticalRate,
    CriticalDamage,
    AvoidRate,
    AtkSpeed,
    MoveSpeed,
    Stun,
    Heal,
    DOT,
    Immune,
    Hold,
    Shield,
    Weakness,
    TransDamage,
    END,
};

enum class EMinionDirect { Top, Bottom, Middle, End };

/// Red, Blue or Neutral.
constexpr bool IsSide(ETeam eTeam) {
    return eTeam == ETeam::Red || eTeam == ETeam::Blue || eTeam == ETeam::Neutral;
}

/// For a level that came over the network. The upper bound only keeps the stats' arithmetic in range.
constexpr bool IsLevel(int nLevel) { return nLevel >= 0 && nLevel <= 1000; }

/// Damage and HP are whole numbers: this rounds toward zero, and is safe for any finite value.
constexpr int Truncate(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

/// Sums of HP that no number from the network can overflow.
constexpr int Plus(int a, int b) { return Truncate(static_cast<double>(a) + b); }
constexpr int Minus(int a, int b) { return Truncate(static_cast<double>(a) - b); }

}  // namespace wl

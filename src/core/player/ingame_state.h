#pragma once

#include <array>

#include "core/common/enums.h"
#include "core/common/real_timer.h"

namespace wl {

/// The state of one match, owned by the battle scene and shared with its HUD, bots and summoners.
struct IngameState {
    bool bGameStart = false;
    /// The opponent's record has arrived.
    bool bChkMatchPlayer = false;
    /// The summoners have exchanged the game information.
    bool bChkTolvan = false;
    /// The latest step that the master has announced.
    ETimeStep eStep = ETimeStep::None;
    /// Whether each step has been applied.
    std::array<bool, static_cast<int>(ETimeStep::MAX)> bStepFlag{};
    float fPlayTime = 0;
    int nRedResCount = 0;
    int nBlueResCount = 0;

    bool HasStep(ETimeStep step) const { return bStepFlag.at(static_cast<int>(step)); }

    /// Takes the master's play time. A client that starts its match later runs the clock on from there.
    void HearPlayTime(float fTime) {
        fPlayTime = fTime;
        cHeardTime.ResetTime(fTime);
    }
    /// The master's play time by now, as last heard.
    float HeardPlayTime() const { return cHeardTime.GetTime(); }

    CRealTimer cHeardTime;
};

}  // namespace wl

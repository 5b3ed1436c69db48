#pragma once

#include "content/scenes/battlefield/battlefield.h"
#include "core/framework/scene_base.h"
#include "core/player/ingame_state.h"

namespace wl {

/// A battle scene with nothing but the battlefield: no matching, no clock and no hand.
class Arena : public SceneBase {
public:
    /// Loads the tables and the scene; the content must be registered. Enter the room first, or the client
    /// manager takes over and asks the web API for a match.
    static Arena& Load(const BattlefieldDef& def = {});

    void Initialize() override;
    void InitSummoner(ETeam eTeam) override;
    IngameState* GetGameState() override { return &m_state; }
    void ShakeCam() override { ++m_shakes; }

    /// Takes the centre wall away and lets units use the middle lane.
    void OpenMiddle();

    Battlefield m_field;
    IngameState m_state;
    int m_shakes = 0;
};

}  // namespace wl

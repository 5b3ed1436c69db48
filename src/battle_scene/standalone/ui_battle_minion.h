#pragma once

#include "base/team.h"
#include "engine/world/component.h"

namespace wl {

class Sprite;

/// Sends both sides' minions down the lanes, and shows the time until the next ones are due.
class UIBattleMinion : public Component {
public:
    /// Returns the cool time.
    float Initialize();
    void SetSpawnMinion();
    void SetMiddleLineOpen() { m_bMidTowerOpen = true; }
    void StartCoolTime();

    Ref<Sprite> m_sprIcon;
    Ref<Sprite> m_sprCoolTime;
    int m_MinionSpawnCount = 3;
    float m_MinionSpawnInterval = 1.5f;

private:
    void OnFrame() override;
    Routine SpawnMinion(ETeam eTeam);

    float m_fCoolTime = 0;
    float m_fProcTime = 0;
    bool m_bUpdateCoolTime = false;
    bool m_bMidTowerOpen = false;
};

}  // namespace wl

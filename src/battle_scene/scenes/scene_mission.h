#pragma once

#include "battle_scene/scenes/battle_scene.h"
#include "net/api/mission.h"

namespace wl {

class BotAIMissionBase;

/// The scene "Game_mission": the player, always Blue, against the chosen mission's script. The server hears
/// of a win from the result page, or from the scene when that page cannot be had.
class SceneMission : public BattleScene {
public:
    /// Returns to the lobby when there is no such mission.
    void Initialize() override;
    void InitEvent() override;

private:
    void OnMissionEvent(const CEventMission&) {}
    Routine CheckGameBegin();
    void GameStart();
    void OnEventFinishGame(const CEventFinishGame& cEvent) override;
    Routine CoOpenResult(CEventFinishGame data);
    // Without the page, the balances are taken from the clear's answer before the lobby.
    void OnClearAnswered(const CResSetMissionComplete& answer);
    void OnClearFailed(const CFailed<ReqSetMissionComplete>&);

    Ref<BotAIMissionBase> botAi;
    bool m_bClearWithoutPage = false;
};

}  // namespace wl

#pragma once

#include "battle_scene/scenes/battle_scene.h"

namespace wl {

class BotAIMissionBase;

/// The scene "Game_mission": the player, always Blue, against the chosen mission's script. The server hears
/// of it only from the result page.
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

    Ref<BotAIMissionBase> botAi;
};

}  // namespace wl

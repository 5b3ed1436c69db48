#pragma once

#include "battle_scene/scenes/battle_scene.h"

namespace wl {

class BotAITuto;
class PopupGameTuto;
struct CResInGameBegin;
struct CResInGameOtherAccount;

/// The scene "Game_tuto": the guided first battle. The overlay reports each lesson as a `CEventTuto`; the
/// scene then plays on up to the next one and stops time for it. It has no result page: once the room is
/// left, the client manager goes on to the scene that was chosen for after the tutorial.
class SceneTuto : public BattleScene {
public:
    void Initialize() override;
    void InitEvent() override;
    /// Sets time going again, since the player may leave during a pause.
    void Clear() override;

    void OnClickSkip();

    Ref<Object> m_goSkip;  ///< Stands in for the overlay's skip button while that is closed.

private:
    void OnEventTuto(const CEventTuto& cEvent);
    Routine CheckGameBegin();
    void GameStart();
    Routine TutoMasicBegin();
    Routine TutoMasicEnd();
    Routine TutoLevelup();
    Routine TutoAiStart();

    void Play(Routine script);
    void Pause();
    void Teach(void (PopupGameTuto::*firstPress)());
    Ref<PopupGameTuto> Overlay() const;

    void OnEventFinishGame(const CEventFinishGame& cEvent) override;
    Routine CoOpenResult(ETeam win_team);

    // Not listened for while the tutorial is played alone.
    void OnRecvGetRoomPlayer(const CResInGameOtherAccount& res);
    void OnRecvGameStart(const CResInGameBegin& res);

    Ref<BotAITuto> botAi;
    RoutineHandle m_Script;
};

}  // namespace wl

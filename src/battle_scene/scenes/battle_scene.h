#pragma once

#include <vector>

#include "battle/entity/battle_types.h"
#include "core/common/real_timer.h"
#include "core/events/events.h"
#include "core/framework/scene_base.h"
#include "core/player/ingame_state.h"
#include "core/ui/ui_ids.h"

namespace wl {

class BattleHud;
class BotBase;
class CamShake;
class EntityManager;
class GroundEvent;
class Light;
class PathFollower;
class SummonerController;
struct CResInGameCreate;
struct CResInGameCreateWithFriend;
struct CResInGameFind;
struct ResInGameOtherAccount;

/// What every battle's controller shares: the field, the player's cards, the match clock and its steps.
/// A scene adds how its match comes about and what follows it, out of the protected steps below.
class BattleScene : public SceneBase {
public:
    /// Readies the field and connects to the room service.
    void Initialize() override;
    /// Listens for the cards, the time steps, kill experience, emoticons and the finish.
    void InitEvent() override;
    void Clear() override;

    void InitSummoner(ETeam eTeam) override;
    IngameState* GetGameState() override { return &m_GameState; }
    void ShakeCam() override;

    /// Empty for a side that is neither Red nor Blue.
    std::vector<Vec3> GetWayPointList(ETeam eTeam, EMinionDirect eDir) const;

    Ref<Object> m_UIEffect;  ///< The parent of the full-screen effects.
    Ref<GroundEvent> m_Ground;
    Ref<PathFollower> m_CamFollow;
    Ref<CamShake> m_CamShake;
    Ref<Object> m_WayPointBlue;
    Ref<Object> m_WayPointRed;
    Ref<Object> m_TowerCenter;
    Ref<Object> m_TowerCenterCut;
    Ref<Object> m_TowerCenterRoad;
    Ref<Object> m_TowerCenterWall;
    Ref<Light> m_MapLight;

protected:
    /// The time scale of every battle but the tutorial. The match clock counts real time all the same.
    static constexpr float kBattleSpeed = 1.1f;

    // Before the match

    // battle_scene_room.cpp: for a scene whose room the server brokers to listen with.
    void OnRecvFindRoom(const CResInGameFind& res);
    void OnRecvCreateRoom(const CResInGameCreate& res);
    virtual void OnRecvCreateFriendlyRoom(const CResInGameCreateWithFriend& res);

    static Routine CoWaitForRoom();
    Routine CoWaitForSummoner();
    /// The camera's flight and the light's fade.
    Routine CoFlyIn();
    void SetOpponent(const ResInGameOtherAccount& cRecord);
    /// Gives a bot its summoner and the match state. It then earns its side's kill experience, and is stopped
    /// during `CoShowOutcome`; starting it is up to the scene.
    void SetUpBot(BotBase& bot, ETeam eTeam);

    // The start

    /// Wakes the entities and plays the fanfare. From here on, losing the room counts as a broken match.
    void AnnounceStart();
    /// `MarkMatchStarted`, then `RunMatch`.
    void StartMatch(EUIDialog eHud);
    /// The master has just started the match: its clock stands at 0, and no step has come yet.
    void MarkMatchStarted();
    /// Opens that HUD page, takes input, runs the clock on from the master's play time as last heard, and
    /// applies the steps that the master has announced.
    void RunMatch(EUIDialog eHud);
    bool IsMatchRunning() const { return m_bMatchRunning; }
    /// Makes the clock count the battle's own time, which stands still while the time scale is 0, in place
    /// of real time. For a scene that pauses its match; before the match starts.
    void CountBattleTime() { m_GameTimer = CRealTimer(CRealTimer::EBase::Scaled); }

    // The end

    /// The clock has stopped by now.
    virtual void OnEventFinishGame(const CEventFinishGame& cEvent) = 0;
    /// Five seconds of victory, draw or defeat.
    Routine CoShowOutcome(ETeam eWinTeam);
    /// Leaves the match's room for one of this player's own while a result page shows, and stays in the
    /// scene: the other player sees him go as ever, and the server still sees a player in a battle.
    void LeaveRoom();
    /// Stays in the room under a result page, so that the server still sees a player in a battle; losing
    /// the connection there keeps the page.
    void HoldRoomUnderResult();
    /// Losing the room no longer leads to the lobby: the result page shows.
    void KeepPageWithoutRoom();
    /// A result page's way out: to the lobby, leaving the room that it held.
    void OnFinishGameResultUI();

    ETeam MyTeam() const { return m_eMyTeam; }
    /// How many of the two lane towers that side holds.
    int CountLaneTowers(ETeam eTeam) const;
    ETeam TopTowerHolder() const;
    ETeam BotTowerHolder() const;

    Ref<EntityManager> m_EntityMgr;
    Ref<SummonerController> m_MyController;
    Ref<BattleHud> m_BattleMain;  ///< Empty when the HUD's template lacks its class.
    IngameState m_GameState;

private:
    void InitBlueWayPoint();
    void InitRedWayPoint();
    void CachedWayPoint();
    Ref<Object> CreateUIEffect(std::string_view strName);
    void OnMatchDecided(const CEventFinishGame& cEvent);

    // battle_scene_cards.cpp
    void OnEventSpawnMinion(const CEventCallMinion& cEvent);
    void OnEventSpawnCard(const CEventCardCall& cEvent);
    void OnEventSpawnGround(const CEventSpawnGround& cEvent);
    void OnEventSpawnCancel(const CEventSpawnCancel& cEvent);
    void OnEventCardUpgrade(const CEventCardUpgrade& cEvent);
    void OnEventGainExp(const CEventGainExp& cEvent);
    void OnEventPlayEmoticon(const CEventPlayEmoticon& cEvent);
    void OnEventTowerOccupation(const CEventTowerOccupation& cEvent);
    /// Whether a unit may go there, by the towers that this client sees held now.
    bool IsInMyArea(const Vec3& vPos) const;

    // battle_scene_clock.cpp
    Routine CoIngameProc();
    void UpdatePlayTime();
    void SendDueStep();
    void DecideByTowers();
    void OnEventIngameStep(const CEventIngameStep& cEvent);
    void ApplySteps();
    Routine CoOpenCenterTower();

    std::vector<Vec3> m_aWayPointBlueTop, m_aWayPointBlueMid, m_aWayPointBlueBot;
    std::vector<Vec3> m_aWayPointRedTop, m_aWayPointRedMid, m_aWayPointRedBot;
    CRealTimer m_GameTimer;
    RoutineHandle m_ClockRoutine;
    ETeam m_eMyTeam = ETeam::Neutral;
    Ref<BotBase> m_Bot;
    bool m_bMatchRunning = false;
};

}  // namespace wl

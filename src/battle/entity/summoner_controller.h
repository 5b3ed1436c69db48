#pragma once

#include <cstdint>
#include <vector>

#include "battle/entity/entity_controller.h"

namespace wl {

class CEventManager;
class BattleHud;
class ClientManager;
class NavSurface;

/// A player's invisible presence in the room, and the channel through which scenes and bots act on a match.
/// Its instantiation data is the player's side.
class SummonerController : public EntityController {
public:
    SummonerController();

    /// Creates a summoner that this client owns. Empty outside a room.
    static Ref<SummonerController> Create(ETeam eTeam);

    void Initialize() override;
    void AIUpdate() override;
    void InitHUD() override {}

    // For the owner

    void SpawnCard(int nKey, int nLevel, const Vec3& vPos);
    /// One minion for each point: top, bottom and, once it is open, middle.
    void SpawnMinion(int nSpawnCount, int nLevel, const std::vector<Vec3>& listPos);
    void UpgradeUnit(int nKey, int nLevel);
    void PlayEmoticon(int nKey);
    void SetPause(bool bFocus);
    /// Between the start and the result, the only time that plays, waves and upgrades count.
    bool TakesPlays() const;
    /// The battlefield's walkable surface, looked up once, since every play that arrives is held to it;
    /// empty in a scene without one.
    Ref<NavSurface> Field();

    // For the master

    void SendGameInfo();
    void SendStartGame();
    void SendGameStep(ETimeStep eStep);
    void FinishGame(ETeam eWinTeam, ETeam eBaseTower, ETeam eTopTower, ETeam eBotTower);
    /// Tells the other player the level that a card of his has here, once a level-up of it was refused,
    /// so that his hand comes back to the one that the master holds him to.
    void TellCardLevel(int nKey, int nLevel);
    /// Tells the other player the kill experience that the master reckons for his side.
    void TellKillExp(int nExp);

    int GetOwner() const { return Owner(); }
    /// The side that the room gives a player by his number: its first, who made it, plays Blue, and whoever
    /// joins him Red.
    static ETeam SeatOf(int nPlayer);
    /// The creatures that a play of the card puts on the field: none for a skill.
    static int CreaturesOf(int nKey);
    /// Where member `nIndex` of a card that comes as a group stands, from the point of the play.
    static Vec3 GetMultiUnitSpawnPos(int nKey, ETeam eTeam, int nIndex);

    bool m_bFinished = false;

private:
    void RpcGameInfo(ETeam eTeam, bool bGameStart, float fPlayTime, ETimeStep eStep);
    void RpcSpawnMinion(ETeam eTeam, int nSpawnCount, int nLevel, const std::vector<Vec3>& vPos);
    void RpcSpawnCard(ETeam eTeam, int nKey, int nLevel, const Vec3& vPos);
    void RpcUpgradeUnit(ETeam eTeam, int nKey, int nLevel);
    void RpcPlayEmoticon(ETeam eTeam, int nKey);
    void RpcStartGame();
    void RpcHeartBeat();
    void RpcGameStep(ETimeStep eStep);
    void RpcFinishGame(ETeam eWinTeam, ETeam eBaseOccu, ETeam eTopOccu, ETeam eBotOccu);
    void RpcPause(bool bPause);
    void RpcCardLevel(int nKey, int nLevel);
    void RpcKillExp(int nExp);
    void OnLateFrame() override;

    /// Why another player may not have this summoner; empty when he may.
    std::string_view SeatFault() const;
    /// Whether a play that has arrived counts; says once when it does not.
    bool AdmitPlay(std::string_view strCall);
    void SpawnUnits(int nKey, int nLevel, const Vec3& vPos);
    void SendHeartBeat();
    void WatchHeartBeat();

    Ref<CEventManager> m_EventMgr;
    Ref<ClientManager> m_ClientMgr;
    Ref<NavSurface> m_Field;
    bool m_bFieldSought = false;
    Ref<BattleHud> m_Hud;  ///< The page that showed its last emoticon.
    float m_fTimer = 0;    ///< Since the last heartbeat was sent.
    int m_nMinionKey = 5001;
    bool m_bRecvBeat = false;
    float m_fHBTime = 0;                          ///< Since the last one arrived.
    bool m_bEarlyLogged = false;                  ///< A play has been refused before the start.
    bool m_bLateLogged = false;                   ///< One has been refused once the match was decided.
    std::uint64_t m_nEmoticonFrame = UINT64_MAX;  ///< The frame of the last emoticon heard.
    int m_nEmoticonKey = 0;  ///< The last one heard this frame, shown at its end; 0 for none.
};

}  // namespace wl

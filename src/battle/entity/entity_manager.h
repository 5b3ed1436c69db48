#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/entity/battle_types.h"
#include "core/framework/base_singleton.h"

namespace wl {

class EntityController;
class SummonerController;
class TowerController;
struct CMatchPlayer;

using EntityList = std::vector<Ref<EntityController>>;

/// The battle's registry: who is on which side, who is near what, and where the lanes run. It reads local
/// state only. The lists that its searches return are copies, so hits may be dealt while walking one.
class EntityManager : public BaseSingleton<EntityManager> {
public:
    void Init() override { Clear(); }
    /// Forgets the entities and the lanes.
    void Clear() override;

    // Registry

    void AddController(EntityController& cEntityControl);
    void DelController(EntityController& cEntityControl);
    /// The caller changes the entity's own `TeamType`.
    void ChangeTeam(EntityController& cEntityControl, ETeam eCur, ETeam eNext);
    /// The live list, in order of registration; it includes the summoner.
    const EntityList& GetControllerList(ETeam eTeam) const;
    /// A copy of all three lists.
    EntityList AllControllers() const;
    Ref<EntityController> FindController(int nViewID) const;
    Ref<EntityController> FindController(int nViewID, ETeam eTeam) const;
    EntityList FindControllerListByKey(ETeam eTeam, int nTableKey) const;

    // Targets among the sides other than `eTeam`: minions before units before towers, then the nearest,
    // measured to its edge. A `Near` attacker does not see fliers.

    Ref<EntityController> FindTarget(const Vec3& vPos, ETeam eTeam, float fRange,
                                     UnitAttackType eAtkType) const;
    /// Of that kind only; but a `Range` attacker takes any kind, fliers first.
    Ref<EntityController> FindTarget(const Vec3& vPos, ETeam eTeam, float fRange, UnitAttackType eAtkType,
                                     EEntityType eKind) const;
    Ref<EntityController> FindTargetNormal(const Vec3& vPos, ETeam eTeam, float fRange,
                                           UnitAttackType eAtkType, EEntityType eKind) const;
    Ref<EntityController> FindTargetOrder(const Vec3& vPos, ETeam eTeam, float fRange,
                                          UnitAttackType eFirst) const;

    // Areas, measured to the centres

    /// Appends the visible enemies of that class to one list and the rest to the other; either may be null.
    void FindUnitList(const Vec3& vPos, ETeam eTeam, float fRange, UnitAttackType eType,
                      EntityList* listMatch, EntityList* listOther) const;
    /// Living enemies, towers and hidden ones included.
    EntityList FindSplashRange(const Vec3& vPos, ETeam eTeam, float fRange) const;
    /// Living enemy minions and units.
    EntityList FindTargetListInRange(const Vec3& vPos, ETeam eTeam, float fRange) const;
    /// Living minions and units of that side.
    EntityList FindTeamList(const Vec3& vPos, ETeam eTeam, float fRange) const;
    /// Any entry of that side.
    Ref<EntityController> GetNearest(const Vec3& vPos, ETeam eTeam) const;
    /// The number of the player who owns the other side's summoner; 0 when there is none.
    int GetNextMaster() const;

    static bool IsNoTargetType(const EntityController& cEntity);
    static bool IsIgnoreSplash(const EntityController& cEntity);

    // Lanes

    void AddWayPoint(ETeam eTeam, EMinionDirect eDir, const std::vector<Vec3>& list);
    const std::vector<Vec3>& GetWayPointList(ETeam eTeam, EMinionDirect eDir) const;
    /// Where a side's minion wave appears, in the order of `EMinionDirect`: the first point of the top and
    /// bottom lanes, and of the middle lane once it is open. Empty, and logged, when one of them has none.
    std::vector<Vec3> GetMinionStarts(ETeam eTeam, bool bMiddleOpen) const;
    /// The enemy's end of the middle lane. This and the next are empty while the lanes are unknown.
    std::vector<Vec3> GetWayPointFinal(ETeam eTeam) const;
    /// The entries of the top, bottom and middle lanes, then the enemy's end of the middle lane.
    std::vector<Vec3> GetPatrolWayPointList(ETeam eTeam) const;
    void OpenMiddleLine() { IsOpenMiddleLine = true; }

    // The match

    void SetMatchPlayer(std::shared_ptr<CMatchPlayer> cPlayer) { m_MatchPlayer = std::move(cPlayer); }
    std::shared_ptr<CMatchPlayer> GetMatchPlayer() const { return m_MatchPlayer; }
    /// At the start and after a master switch: on the master, every entity begins to think.
    void AIStart();
    void FinishGame();
    /// Has the local summoner announce the result. `eBaseOccu` is the side that destroyed a base, if any.
    /// After a base has fallen it names the lane towers as they were held at the fall.
    void GameResult(ETeam eWinTeam, ETeam eBaseOccu);
    /// That side's base has fallen: from now the match is decided, for the clock and for plays, though its
    /// result is announced a little later. A fall once the match is decided changes nothing.
    void BaseFallen(ETeam eBase);
    /// A base has fallen, or the result has reached this client.
    bool IsDecided() const { return IsResultKnown || m_eFallenBase != ETeam::End; }
    /// `TowerTop` or `TowerBot`.
    const Ref<TowerController>& LaneTower(ETowerType eType) const {
        return eType == ETowerType::Top ? TowerTop : TowerBot;
    }
    /// The side that holds that lane tower: `Neutral` while nobody does, and when the field lacks it.
    ETeam TowerHolder(ETowerType eType) const;
    /// Whether a kill at that point earns the side experience, which is then added to its total.
    bool CheckKillExp(const Vec3& vPos, ETeam eAtkerTeam, int nAddValue);

    std::shared_ptr<CMatchPlayer> m_MatchPlayer;  ///< The opponent; null until he is known.
    Ref<SummonerController> MyController;
    Ref<TowerController> TowerTop;
    Ref<TowerController> TowerBot;
    bool IsOpenMiddleLine = false;
    /// The result has reached this client, whoever announced it.
    bool IsResultKnown = false;
    int RedTotalExp = 0;
    int BlueTotalExp = 0;

private:
    using Lanes = std::array<std::vector<Vec3>, 3>;

    template <class F>
    void ForEachEnemy(ETeam eTeam, F visit) const;
    template <class F>
    Ref<EntityController> FindBestTarget(const Vec3& vPos, ETeam eTeam, float fRange, UnitAttackType eAtkType,
                                         F accepts) const;
    void Remove(EntityController& cEntityControl, ETeam eTeam);

    ETeam m_eFallenBase = ETeam::End;
    std::array<ETeam, 2> m_aTowersAtFall{};  ///< By `ETowerType`.
    std::array<EntityList, 3> m_listController;
    Lanes m_listWayPointBlue;
    Lanes m_listWayPointRed;
};

}  // namespace wl

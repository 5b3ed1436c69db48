/*
 * Holds the entities in one list per side and walks those lists afresh for each search. Enemy
 * searches go through `ForEachEnemy`, which passes over the asker's own side; `BestTarget` then
 * picks one entity by kind and distance, while the area searches collect whoever has its centre in
 * range. Lane points are stored per side, and spawn points and routes are cut from them.
 * `BaseFallen` freezes the tower holders that `GameResult` reports later. `ForEachEnemy` walks the
 * live lists, so its visitor must not register or remove entities.
 */
#include "battle/entity/entity_manager.h"

#include "base/enum_names.h"
#include "battle/entity/summoner_controller.h"
#include "battle/entity/tower_controller.h"
#include "core/common/com_type.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

// The order shows in results: `BestTarget` lets the later of two equal candidates win, so at the
// same kind and distance a Neutral entity beats a Blue one.
constexpr ETeam kSides[] = {ETeam::Red, ETeam::Blue, ETeam::Neutral};

// Used with `at`, so a value beyond the array throws instead of reading past its end.
template <class E>
constexpr std::size_t IndexOf(E value) {
    return static_cast<std::size_t>(value);
}

// Measures to the centre and counts the limit itself as inside. With a correct distance of 1, an
// entity whose centre is 5 away fails a range of 4.5 here, though `DistanceFrom` gives 4 for it.
bool IsWithin(const EntityController& cEntity, const Vec3& vPos, float fRange) {
    return Distance(vPos, cEntity.GetPosition()) <= fRange;
}

/// Keeps the best of the candidates offered: the lowest rank, then the nearest, then the latest.
class BestTarget {
public:
    void Offer(EntityController& cEntity, EEntityType eRank, float fDistance) {
        // The kind outweighs the distance: a minion at 9 is kept against a unit at 3. Only a
        // strictly worse candidate is turned away, so an equal one replaces the holder. The first
        // offer is taken whatever its rank, as `m_best` is still null.
        if (m_best && (eRank > m_eRank || (eRank == m_eRank && fDistance > m_fDistance))) return;
        m_best = &cEntity;
        m_eRank = eRank;
        m_fDistance = fDistance;
    }
    EntityController* Get() const { return m_best; }

private:
    EntityController* m_best = nullptr;
    EEntityType m_eRank = EEntityType::End;
    float m_fDistance = 0;
};

}  // namespace

void EntityManager::Clear() {
    m_listController = {};
    m_listWayPointBlue = {};
    m_listWayPointRed = {};
    IsOpenMiddleLine = false;
    // Together with `m_eFallenBase` below this makes `IsDecided` false again; with either left
    // over, `BaseFallen` would ignore the next match's fall.
    IsResultKnown = false;
    m_eFallenBase = ETeam::End;
}

// Registry

void EntityManager::AddController(EntityController& cEntityControl) {
    m_listController.at(IndexOf(cEntityControl.TeamType)).push_back(cEntityControl);
}

// Looks only in the list of the entity's present `TeamType`. If that was changed without
// `ChangeTeam`, the entry stays behind in the old list.
void EntityManager::DelController(EntityController& cEntityControl) {
    Remove(cEntityControl, cEntityControl.TeamType);
}

// Takes both sides as arguments, so it does not matter whether the caller has already changed
// `TeamType`. The entity goes to the end of its new list.
void EntityManager::ChangeTeam(EntityController& cEntityControl, ETeam eCur, ETeam eNext) {
    Remove(cEntityControl, eCur);
    m_listController.at(IndexOf(eNext)).push_back(cEntityControl);
}

void EntityManager::Remove(EntityController& cEntityControl, ETeam eTeam) {
    EntityList& list = m_listController.at(IndexOf(eTeam));
    const auto found = std::find(list.begin(), list.end(), &cEntityControl);
    // An entity that is not listed is passed over, so a second removal does no harm. The rest keep
    // their order.
    if (found != list.end()) list.erase(found);
}

const EntityList& EntityManager::GetControllerList(ETeam eTeam) const {
    return m_listController.at(IndexOf(eTeam));
}

EntityList EntityManager::AllControllers() const {
    EntityList all;
    // `End` equals none of `kSides`, so no side is left out. Null entries are dropped on the way.
    ForEachEnemy(ETeam::End, [&](EntityController& cEntity) { all.push_back(cEntity); });
    return all;
}

Ref<EntityController> EntityManager::FindController(int nViewID) const {
    for (const ETeam eTeam : kSides) {
        if (const auto found = FindController(nViewID, eTeam)) return found;
    }
    return nullptr;
}

Ref<EntityController> EntityManager::FindController(int nViewID, ETeam eTeam) const {
    for (const auto& cEntity : GetControllerList(eTeam)) {
        if (cEntity && cEntity->ViewID == nViewID) return cEntity;
    }
    return nullptr;
}

EntityList EntityManager::FindControllerListByKey(ETeam eTeam, int nTableKey) const {
    EntityList found;
    for (const auto& cEntity : GetControllerList(eTeam)) {
        if (!cEntity || !cEntity->GetEntity()) continue;
        const auto& row = cEntity->GetEntity()->GetTableData();
        // A summoner has no table row, so the row is tested before its key is read.
        if (row && row->_key == nTableKey) found.push_back(cEntity);
    }
    return found;
}

// Targets

template <class F>
void EntityManager::ForEachEnemy(ETeam eTeam, F visit) const {
    for (const ETeam eOther : kSides) {
        if (eOther == eTeam) continue;
        for (EntityController* cEntity : GetControllerList(eOther)) {
            if (cEntity) visit(*cEntity);
        }
    }
}

template <class F>
Ref<EntityController> EntityManager::FindBestTarget(const Vec3& vPos, ETeam eTeam, float fRange,
                                                    UnitAttackType eAtkType, F accepts) const {
    BestTarget best;
    ForEachEnemy(eTeam, [&](EntityController& cEntity) {
        // Depends on the attacker's class alone: a `Near` attacker passes over `Air` entities even
        // when nothing else is in range.
        const bool bTooHigh = eAtkType == UnitAttackType::Near && cEntity.UnitType == UnitAttackType::Air;
        if (cEntity.IsNoTarget() || bTooHigh || !accepts(cEntity)) return;
        // The distance runs to the edge: a centre 7 away with a correct distance of 1.5 counts as
        // 5.5 and is within a range of 6. It turns negative when the point lies inside the entity,
        // which still counts as in range.
        const float fDistance = cEntity.DistanceFrom(vPos);
        if (fDistance <= fRange) best.Offer(cEntity, cEntity.EntityType, fDistance);
    });
    return best.Get();
}

Ref<EntityController> EntityManager::FindTarget(const Vec3& vPos, ETeam eTeam, float fRange,
                                                UnitAttackType eAtkType) const {
    return FindBestTarget(vPos, eTeam, fRange, eAtkType, [](const EntityController&) { return true; });
}

Ref<EntityController> EntityManager::FindTarget(const Vec3& vPos, ETeam eTeam, float fRange,
                                                UnitAttackType eAtkType, EEntityType eKind) const {
    if (eAtkType == UnitAttackType::Range) return FindTargetOrder(vPos, eTeam, fRange, UnitAttackType::Air);
    return FindTargetNormal(vPos, eTeam, fRange, eAtkType, eKind);
}

Ref<EntityController> EntityManager::FindTargetNormal(const Vec3& vPos, ETeam eTeam, float fRange,
                                                      UnitAttackType eAtkType, EEntityType eKind) const {
    return FindBestTarget(vPos, eTeam, fRange, eAtkType,
                          [eKind](const EntityController& cEntity) { return cEntity.EntityType == eKind; });
}

Ref<EntityController> EntityManager::FindTargetOrder(const Vec3& vPos, ETeam eTeam, float fRange,
                                                     UnitAttackType eFirst) const {
    EntityList preferred;
    EntityList others;
    // Both lists leave out the dead, the hidden and the uninitialized, and hold no null entries,
    // so the loops below dereference them unchecked.
    FindUnitList(vPos, eTeam, fRange, eFirst, &preferred, &others);

    // Among the preferred the kind plays no part.
    BestTarget best;
    // The same rank is given to each, so the distance alone decides.
    for (const auto& cEntity : preferred)
        best.Offer(*cEntity, EEntityType::Unit, cEntity->DistanceFrom(vPos));
    if (best.Get()) return best.Get();
    // Reached only when nobody was preferred, so `best` is still empty. A flier at 8 is therefore
    // chosen over a minion at 2 when `eFirst` is `Air`.
    for (const auto& cEntity : others) best.Offer(*cEntity, cEntity->EntityType, cEntity->DistanceFrom(vPos));
    return best.Get();
}

// Areas

bool EntityManager::IsIgnoreSplash(const EntityController& cEntity) {
    return cEntity.EntityType == EEntityType::Summoner || cEntity.IsDead() || !cEntity.IsInitialized;
}

bool EntityManager::IsNoTargetType(const EntityController& cEntity) {
    return IsIgnoreSplash(cEntity) || cEntity.EntityType == EEntityType::Tower;
}

void EntityManager::FindUnitList(const Vec3& vPos, ETeam eTeam, float fRange, UnitAttackType eType,
                                 EntityList* listMatch, EntityList* listOther) const {
    ForEachEnemy(eTeam, [&](EntityController& cEntity) {
        // With a null list for its class, the entity is simply skipped.
        EntityList* list = cEntity.UnitType == eType ? listMatch : listOther;
        if (list && !cEntity.IsNoTarget() && IsWithin(cEntity, vPos, fRange)) list->push_back(cEntity);
    });
}

EntityList EntityManager::FindSplashRange(const Vec3& vPos, ETeam eTeam, float fRange) const {
    EntityList found;
    ForEachEnemy(eTeam, [&](EntityController& cEntity) {
        if (!IsIgnoreSplash(cEntity) && IsWithin(cEntity, vPos, fRange)) found.push_back(cEntity);
    });
    return found;
}

EntityList EntityManager::FindTargetListInRange(const Vec3& vPos, ETeam eTeam, float fRange) const {
    EntityList found = FindSplashRange(vPos, eTeam, fRange);
    // Narrows the splash result, which already lacks summoners and the dead, by taking out the
    // towers.
    std::erase_if(found, [](const auto& cEntity) { return IsNoTargetType(*cEntity); });
    return found;
}

EntityList EntityManager::FindTeamList(const Vec3& vPos, ETeam eTeam, float fRange) const {
    EntityList found;
    for (const auto& cEntity : GetControllerList(eTeam)) {
        if (cEntity && !IsNoTargetType(*cEntity) && IsWithin(*cEntity, vPos, fRange))
            found.push_back(cEntity);
    }
    return found;
}

Ref<EntityController> EntityManager::GetNearest(const Vec3& vPos, ETeam eTeam) const {
    Ref<EntityController> nearest;
    // An entry 1000 or more away is never returned. The comparison is strict, so of two equally
    // near the one registered first stays, the reverse of `BestTarget`.
    float fLimit = 1000;
    for (const auto& cEntity : GetControllerList(eTeam)) {
        if (!cEntity) continue;
        const float fDistance = Distance(vPos, cEntity->GetPosition());
        if (fDistance >= fLimit) continue;
        fLimit = fDistance;
        nearest = cEntity;
    }
    return nearest;
}

int EntityManager::GetNextMaster() const {
    if (!MyController) return 0;
    for (const auto& cEntity : GetControllerList(OpponentOf(MyController->TeamType))) {
        if (cEntity && cEntity->EntityType == EEntityType::Summoner) return cEntity->Owner();
    }
    return 0;
}

// Lanes

void EntityManager::AddWayPoint(ETeam eTeam, EMinionDirect eDir, const std::vector<Vec3>& list) {
    if (eTeam != ETeam::Blue && eTeam != ETeam::Red) return;
    auto& lane = (eTeam == ETeam::Blue ? m_listWayPointBlue : m_listWayPointRed).at(IndexOf(eDir));
    // Appends, so a second call for the same lane lengthens it rather than replacing it.
    lane.insert(lane.end(), list.begin(), list.end());
}

const std::vector<Vec3>& EntityManager::GetWayPointList(ETeam eTeam, EMinionDirect eDir) const {
    // Every side but Blue reads the red lanes.
    return (eTeam == ETeam::Blue ? m_listWayPointBlue : m_listWayPointRed).at(IndexOf(eDir));
}

std::vector<Vec3> EntityManager::GetMinionStarts(ETeam eTeam, bool bMiddleOpen) const {
    std::vector<Vec3> starts;
    for (EMinionDirect eDir : {EMinionDirect::Top, EMinionDirect::Bottom, EMinionDirect::Middle}) {
        // The middle lane must stay last in the list above, since this ends the loop.
        if (eDir == EMinionDirect::Middle && !bMiddleOpen) break;
        const std::vector<Vec3>& points = GetWayPointList(eTeam, eDir);
        // A wave's minions are told their lane by their place in it, so none can be left out.
        if (points.empty()) {
            Log::ErrorOncePerScene("The {} lane of {} has no points, so no minions are sent", EnumName(eDir),
                                   EnumName(eTeam));
            // Drops the starts already gathered too, so the caller gets all the lanes or none.
            return {};
        }
        starts.push_back(points.front());
    }
    return starts;
}

std::vector<Vec3> EntityManager::GetWayPointFinal(ETeam eTeam) const {
    const std::vector<Vec3>& middle = GetWayPointList(eTeam, EMinionDirect::Middle);
    if (middle.empty()) return {};
    return {middle.back()};
}

std::vector<Vec3> EntityManager::GetPatrolWayPointList(ETeam eTeam) const {
    constexpr std::size_t kEntry = 1;
    std::vector<Vec3> route;
    for (const std::vector<Vec3>& lane : m_listWayPointBlue) {
        // One blue lane with fewer than two points empties the whole route. Past this loop the
        // middle lane is known to have points, so `front` and `back` below are valid.
        if (lane.size() <= kEntry) return {};
        route.push_back(lane[kEntry]);
    }
    const std::vector<Vec3>& middle = GetWayPointList(ETeam::Blue, EMinionDirect::Middle);
    // The blue lane serves both sides and is read from either end. With middle points A, B, C,
    // Blue's route ends at C and Red's at A.
    route.push_back(eTeam == ETeam::Red ? middle.front() : middle.back());
    return route;
}

// The match

void EntityManager::AIStart() {
    // After a master switch the result may already be known; thinking is then stopped, not
    // started.
    if (IsResultKnown) return FinishGame();
    // A copy: the first decision comes at once, and may change the lists.
    for (const auto& cEntity : AllControllers()) cEntity->AIProcStart();
}

void EntityManager::FinishGame() {
    for (const auto& cEntity : AllControllers()) cEntity->AIStop();
    ClientManager::Instance().IsGameFinished = true;
}

void EntityManager::GameResult(ETeam eWinTeam, ETeam eBaseOccu) {
    if (!MyController) return;
    const bool bFallen = m_eFallenBase != ETeam::End;
    const auto towerAt = [&](ETowerType eType) {
        // Without a fallen base the holders are read at this moment. If Red held the top tower at
        // the fall and Blue has taken it since, Red is still reported.
        return bFallen ? m_aTowersAtFall.at(static_cast<int>(eType)) : TowerHolder(eType);
    };
    MyController->FinishGame(eWinTeam, eBaseOccu, towerAt(ETowerType::Top), towerAt(ETowerType::Bot));
}

// Units fight on until the result is announced, and could still take a tower; the towers reported must be
// those held when the match was won.
void EntityManager::BaseFallen(ETeam eBase) {
    if (IsDecided()) return;
    m_eFallenBase = eBase;
    // The order must match `ETowerType`, by which `GameResult` indexes the array.
    m_aTowersAtFall = {TowerHolder(ETowerType::Top), TowerHolder(ETowerType::Bot)};
}

ETeam EntityManager::TowerHolder(ETowerType eType) const {
    const Ref<TowerController>& tower = LaneTower(eType);
    return tower ? tower->TeamType : ETeam::Neutral;
}

bool EntityManager::CheckKillExp(const Vec3& vPos, ETeam eAtkerTeam, int nAddValue) {
    const EntityList& side = GetControllerList(eAtkerTeam);
    const auto isUnit = [](const auto& cEntity) {
        return cEntity && cEntity->EntityType == EEntityType::Unit;
    };
    // A living minion near the kill is enough here; the unit asked for next may be anywhere on the
    // field.
    if (FindTeamList(vPos, eAtkerTeam, ComType::ADD_EXP_DISTANCE).empty()) return false;
    if (std::none_of(side.begin(), side.end(), isUnit)) return false;

    if (eAtkerTeam == ETeam::Blue) BlueTotalExp += nAddValue;
    if (eAtkerTeam == ETeam::Red) RedTotalExp += nAddValue;
    return true;
}

}  // namespace wl

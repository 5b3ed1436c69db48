/*
 * Spawns both sides' minions in timed waves and runs the cool-down shown on the icon.
 * SetSpawnMinion starts the two together: every client counts down, but only the room's master
 * creates minions, as room objects. The end of the count spawns nothing; more waves take another
 * SetSpawnMinion call.
 */
#include "battle_scene/standalone/ui_battle_minion.h"

#include "battle/entity/entity_manager.h"
#include "battle_scene/standalone/cool_time.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/tables/table_unit.h"
#include "engine/room/room.h"

namespace wl {
namespace {

using ComType::FIXED_MINION_KEY;

void CreateMinion(ETeam eTeam, EMinionDirect eLane) {
    const std::vector<Vec3>& points = EntityManager::Instance().GetWayPointList(eTeam, eLane);
    if (points.empty()) return;

    // The order is fixed: key, team and a zero come first and the route starts at index 3, so four
    // way points make seven values.
    NetValues data{FIXED_MINION_KEY, eTeam, 0};
    data.insert(data.end(), points.begin(), points.end());
    Room::CreateRoomObject(ComType::MODEL_PATH + ComUtil::GetModelName(FIXED_MINION_KEY, eTeam),
                           points.front(), {}, std::move(data));
}

}  // namespace

float UIBattleMinion::Initialize() {
    if (const auto row = TORVA::TBL::table_unit::Data::GetItem(FIXED_MINION_KEY)) {
        m_sprIcon->SetSprite(std::to_string(row->_key));
        m_fCoolTime = row->_spawn_cooltime;
    }
    m_sprCoolTime->SetAmount(0);
    return m_fCoolTime;
}

void UIBattleMinion::SetSpawnMinion() {
    StartCoolTime();
    if (!Room::IsMaster()) return;
    StartRoutine(SpawnMinion(ETeam::Red));
    StartRoutine(SpawnMinion(ETeam::Blue));
}

void UIBattleMinion::StartCoolTime() {
    m_fProcTime = m_fCoolTime;
    m_sprCoolTime->SetAmount(1);
    m_bUpdateCoolTime = true;
}

void UIBattleMinion::OnFrame() {
    if (m_bUpdateCoolTime) m_bUpdateCoolTime = CountDown(m_fProcTime, m_fCoolTime, *m_sprCoolTime);
}

Routine UIBattleMinion::SpawnMinion(ETeam eTeam) {
    // Read once per run, so a middle lane opened between waves joins at the next run. With three
    // waves, two lanes give six minions a side and three give nine.
    const int nLanes = m_bMidTowerOpen ? 3 : 2;
    for (int wave = 0; wave < m_MinionSpawnCount; ++wave) {
        for (int lane = 0; lane < nLanes; ++lane) CreateMinion(eTeam, static_cast<EMinionDirect>(lane));
        co_await Seconds(m_MinionSpawnInterval);
    }
}

}  // namespace wl

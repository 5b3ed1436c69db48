/*
 * Lets an upgraded unit leave smaller ones behind when it dies. The children are created after the
 * fall and before the object is destroyed, since they take its position, side and level.
 */
#include "battle/units/water_monitor_controller.h"

#include "battle/units/plain_units.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"

namespace wl {
namespace {

// Three children would stand at -0.3, 0.3 and 0 on the x axis; further ones share the centre.
Vec3 ChildOffset(int index) {
    if (index > 1) return {};
    return {index == 0 ? -0.3f : 0.3f, 0, 0};
}

}  // namespace

Routine WaterMonitorController::CoDie() {
    co_await CoFall();
    SpawnChild();
    Room::Destroy(Obj());
}

void WaterMonitorController::SpawnChild() {
    if (!HasSpecial()) return;
    const std::string path = ComType::MODEL_PATH + ComUtil::GetModelName(m_nTableKey, TeamType) + "_child";
    const Quat facing = YawRotation(TeamType == ETeam::Blue ? 180 : 0);
    for (int i = 0; i < Truncate(Row()._skill_active_1); ++i) {
        Room::CreateRoomObject(path, GetPosition() + ChildOffset(i), facing,
                               {WaterMonitorChild::kKey, TeamType, m_nLevel});
    }
}

}  // namespace wl

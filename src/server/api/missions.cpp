/*
 * Keeps one record of cleared missions per account and mission, and pays a reward when that record
 * is first made. The two reading handlers turn stored records into `MissionVo` rows, while
 * `RecordClear` merges a new clear into the stored one or inserts it. `ReportTotals` runs after
 * `RecordClear`, so the totals it sends already contain the reward just paid.
 */
#include "net/records/mission.h"
#include "server/api/routes.h"

namespace wl::server {
namespace {

constexpr int kRewardInGold = 1;

MissionVo Describe(const MissionClear& clear) {
    return {clear.mission, clear.base, clear.top_tower, clear.bottom_tower};
}

std::optional<MissionClear> FindClear(const Call& call, int32_t mission) {
    return call.db.First<MissionClear>("account = ? AND mission = ?", call.me.sid, mission);
}

eResult ListClears(Call& call, const api::MissionCompleteList&, ResMissionCompleteList& answer) {
    for (const MissionClear& clear :
         call.db.Where<MissionClear>("account = ? ORDER BY mission", call.me.sid)) {
        answer.missionList.push_back(Describe(clear));
    }
    return eResult::Success;
}

eResult ShowClear(Call& call, const api::MissionComplete& request, ResMissionComplete& answer) {
    const auto clear = FindClear(call, request.mission_id);
    if (!clear) return eResult::Fail;
    answer.mission = Describe(*clear);
    return eResult::Success;
}

/// Each of the three marks stays once it has been earned, whatever a later clear holds; only the first clear
/// pays.
eResult RecordClear(Call& call, const api::SetMissionComplete& request, ResSetMissionComplete& answer) {
    // Looked up before anything is written, so a mission number missing from the tables leaves no
    // record and pays nothing.
    const auto mission = call.rules.missions.GetItem(request.mission_id);
    if (!mission) return eResult::Fail;
    MissionClear clear{.account = call.me.sid,
                       .mission = request.mission_id,
                       .base = request.occupation > 0,
                       .top_tower = request.top_tower > 0,
                       .bottom_tower = request.bottom_tower > 0};

    if (const auto kept = FindClear(call, request.mission_id)) {
        // Taking over the stored `sid` makes the update hit the existing row. The marks are
        // joined: a record with only `base`, followed by a clear with only `top_tower`, ends with
        // both. A repeat that adds no mark is not written.
        clear.sid = kept->sid;
        clear.base |= kept->base;
        clear.top_tower |= kept->top_tower;
        clear.bottom_tower |= kept->bottom_tower;
        if (clear.Stars() > kept->Stars()) call.db.Update(clear);
    } else {
        call.db.Insert(clear);
        (mission->_reward_type == kRewardInGold ? answer.gold : answer.gem) = mission->_reward_value;
        Credit(call.me.gold, answer.gold);
        Credit(call.me.gem, answer.gem);
    }
    return eResult::Success;
}

void ReportTotals(Call& call, ResSetMissionComplete& answer) {
    answer.totalGold = call.me.gold;
    answer.totalGem = call.me.gem;
}

}  // namespace

void AddMissionRoutes(Routes& routes) {
    routes.Add(ListClears);
    routes.Add(ShowClear);
    routes.Add(RecordClear, ReportTotals);
}

}  // namespace wl::server

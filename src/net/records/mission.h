/*
 * Lists completed missions, reports a mission with its stars, and asks for one mission. Each
 * struct in `api` names through `Answer` the record that its reply is decoded into.
 */
#pragma once

#include "net/records/res_base.h"

// clang-format off
namespace wl {

/// A completed mission and its three stars, each 1 or 0.
struct MissionVo {
    WL_FIELDS(
        (int32_t, mission_id),
        (int32_t, occupation),
        (int32_t, top_tower),
        (int32_t, bottom_tower))
};

struct ResMissionCompleteList : ResBase {
    // A mission with a missing field still takes its place in the list; only the decoding result
    // drops to `Incomplete`.
    WL_FIELDS_AFTER(ResBase, (std::vector<MissionVo>, missionList))
};

/// The reward, then the new balances.
struct ResSetMissionComplete : ResBase {
    // Add `gold` and `gem` to nothing that already took the totals, or the reward counts twice.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, gold),
        (int32_t, gem),
        (int32_t, totalGold),
        (int32_t, totalGem))
};

struct ResMissionComplete : ResBase {
    WL_FIELDS_AFTER(ResBase, (MissionVo, mission))
};

namespace api {

struct MissionCompleteList {
    static constexpr const char* kPath = "mission/missionCompleteList.do";
    using Answer = ResMissionCompleteList;
    WL_FIELDS()
};

struct SetMissionComplete {
    static constexpr const char* kPath = "mission/setMissionComplete.do";
    using Answer = ResSetMissionComplete;
    // The same four fields as `MissionVo`, stars again 1 or 0.
    WL_FIELDS(
        (int32_t, mission_id),
        (int32_t, occupation),
        (int32_t, top_tower),
        (int32_t, bottom_tower))
};

struct MissionComplete {
    static constexpr const char* kPath = "mission/missionComplete.do";
    using Answer = ResMissionComplete;
    WL_FIELDS((int32_t, mission_id))
};

}  // namespace api
}  // namespace wl
// clang-format on

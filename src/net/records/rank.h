/*
 * Carries the rankings, the season tables and the match log. `RankTop` and `RankMine` are answered
 * with `RankVo` rows, `SeasonTop` and `PreSeason` with `SeasonVo` rows, and `MatchLog` with rows
 * of its own. The row types look alike but are not interchangeable, because fields are matched by
 * their exact names.
 */
#pragma once

#include "net/records/res_base.h"

// clang-format off
namespace wl {

struct RankVo {
    WL_FIELDS(
        (int32_t, account_sid),
        (int32_t, rank),
        (int32_t, row_number),
        (std::string, country),
        (int32_t, level),
        (std::string, nickname),
        (int32_t, grade_key),
        (int32_t, league_point),
        (int32_t, rank_before),
        (int32_t, league_point_before),
        (bool, mine))
};

// Shares most of its fields with `RankVo` and adds the win, lose and draw counts and the decks.
struct SeasonVo {
    WL_FIELDS(
        (int32_t, account_sid),
        (int32_t, rank),
        (int32_t, row_number),
        (std::string, country),
        (int32_t, master_level),
        (std::string, nickname),
        (int32_t, grade_key),
        (int32_t, league_point),
        (int32_t, rank_before),
        (int32_t, league_point_before),
        (bool, mine),
        (int32_t, win),
        (int32_t, lose),
        (int32_t, draw),
        (std::vector<int32_t>, decks))
};

struct MatchLogVo {
    WL_FIELDS(
        (int32_t, finish_sid),
        (int32_t, account_sid),
        (std::string, nickname),
        (std::string, country),
        (std::string, start_date),
        (int32_t, win),
        (int32_t, master_level),
        (int32_t, league_point),
        (int32_t, grade_key),
        (std::vector<int32_t>, decks))
};

struct ResSeasonTop : ResBase {
    // `mySeasons` is a single row despite the plural, and `ResPreSeason` spells it `mySeason`.
    // `time` has to arrive as an integer: 3600 is read, 3600.0 is not.
    WL_FIELDS_AFTER(ResBase,
        (std::vector<SeasonVo>, seasons),
        (SeasonVo, mySeasons),
        (int64_t, time))  // seconds left in the season
};

struct ResPreSeason : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (std::vector<SeasonVo>, seasons),
        (SeasonVo, mySeason),
        (int64_t, time))
};

struct ResMatchLog : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<MatchLogVo>, logs))
};

struct ResRankTop : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<RankVo>, ranks))
};

struct ResRankMine : ResBase {
    // A list even for the player's own ranking, so it may hold no row or several; check its size
    // before taking the first.
    WL_FIELDS_AFTER(ResBase, (std::vector<RankVo>, ranks))
};

namespace api {

struct SeasonTop {
    static constexpr const char* kPath = "rank/topNew.do";
    using Answer = ResSeasonTop;
    // Unlike `PreSeason`, which has no request fields, this one sends a `count`.
    WL_FIELDS((int32_t, count))
};

struct PreSeason {
    static constexpr const char* kPath = "rank/preSeason.do";
    using Answer = ResPreSeason;
    WL_FIELDS()
};

struct MatchLog {
    static constexpr const char* kPath = "rank/matchLogList.do";
    using Answer = ResMatchLog;
    WL_FIELDS((int32_t, limit))
};

struct RankTop {
    static constexpr const char* kPath = "rank/top.do";
    using Answer = ResRankTop;
    // Takes a `count` as `SeasonTop` does, but the answer holds its rows under `ranks`, not
    // `seasons`.
    WL_FIELDS((int32_t, count))
};

struct RankMine {
    static constexpr const char* kPath = "rank/rankMine.do";
    using Answer = ResRankMine;
    WL_FIELDS()
};

}  // namespace api
}  // namespace wl
// clang-format on

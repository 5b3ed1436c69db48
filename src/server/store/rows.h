#pragma once

#include "base/dates.h"
#include "base/team.h"
#include "net/records/fields.h"
#include "server/store/database.h"

// clang-format off
namespace wl::server {

struct Account {
    static constexpr const char* kTable = "account";
    WL_FIELDS(
        (int64_t, sid),
        (std::string, identity_hash),
        (std::string, session_hash),
        (std::string, push_hash),
        (std::string, nickname),
        (std::string, name_key),     // the nickname with its case folded
        (std::string, country, "WA"),
        (int32_t, character),
        (int32_t, level, 1),
        (int32_t, exp),              // within the level
        (int32_t, gold),
        (int32_t, gem),
        (int32_t, points),
        (int32_t, points_before),    // before the last league match
        (int32_t, rank_before),      // likewise; 0 until the season's first
        (int32_t, wins),
        (int32_t, losses),
        (int32_t, draws),
        (bool, push_agree, true),
        (bool, tutorial),
        (UnixTime, ads_free_until),  // some time on the last day; 0 when no pass was ever bought
        (UnixTime, renewed_at),
        (Keys, pool_cards),
        (Keys, ready_cards),
        (Keys, pool_emoticons),
        (Keys, ready_emoticons),
        (int64_t, current_match))    // the match that the player has entered and not yet left, or 0

    bool operator==(const Account&) const = default;
};

enum class ItemKind { Card, Emoticon };

/// A card or an emoticon that an account owns.
struct Possession {
    static constexpr const char* kTable = "possession";
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, account),
        (ItemKind, kind),
        (int32_t, key),
        (UnixTime, acquired_at))
};

/// `type` and `value` are those of `PostVo`. Collecting a mail deletes it.
struct Mail {
    static constexpr const char* kTable = "mail";
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, account),
        (int32_t, type),
        (int32_t, value),
        (UnixTime, sent_at))
};

/// A friend request until it is accepted. Two accounts have at most one row, in either direction.
struct Friendship {
    static constexpr const char* kTable = "friendship";
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, asker),
        (int64_t, asked),
        (bool, accepted))
};

/// The stars of a cleared mission: each mark that any of its clears held.
struct MissionClear {
    static constexpr const char* kTable = "mission_clear";
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, account),
        (int32_t, mission),
        (bool, base),
        (bool, top_tower),
        (bool, bottom_tower))

    int Stars() const { return base + top_tower + bottom_tower; }
};

/// The numbers are stored.
enum class Phase {
    Waiting,   ///< Its creator is alone.
    Offered,   ///< Named to a second player, who has not shown up yet.
    Unlisted,  ///< Someone could not join it: only a bot may still take the place.
    Paired,
    Playing,
    Over,
};

/// A match, from the moment its room is registered.
struct Match {
    static constexpr const char* kTable = "battle";
    WL_FIELDS(
        (int64_t, sid),
        (std::string, room_name),
        (Phase, phase),
        (int64_t, invited),      // the friend of a friendly battle; 0 in the league
        (bool, bot),
        (UnixTime, changed_at),  // when it entered its phase; once it is over, when it began
        (ETeam, winner, ETeam::Neutral),
        (ETeam, base, ETeam::Neutral),
        (ETeam, top_tower, ETeam::Neutral),
        (ETeam, bottom_tower, ETeam::Neutral))
};

/// One player's part in a match. The room's creator is Blue. A bot has no seat.
struct Seat {
    static constexpr const char* kTable = "seat";
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, battle),
        (int64_t, account),
        (ETeam, team),
        (Keys, deck),
        (int32_t, level),
        (bool, decided),  // the match is over, and the next three are what it earned
        (int32_t, exp),
        (int32_t, gold),
        (int32_t, points),
        (bool, paid),     // the player has reported, and the next four are what his new levels brought
        (bool, level_up),
        (int32_t, level_gold),
        (int32_t, level_gem),
        (Keys, level_cards),
        (bool, bonus_paid))
};

/// `sid` is the season's number.
struct Season {
    static constexpr const char* kTable = "season";
    WL_FIELDS(
        (int64_t, sid),
        (UnixTime, ends_at))
};

/// Where a player stood when a season ended.
struct Standing {
    static constexpr const char* kTable = "standing";
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, season),
        (int32_t, rank),
        (int64_t, account),
        (int32_t, level),
        (int32_t, points),
        (int32_t, wins),
        (int32_t, losses),
        (int32_t, draws),
        (Keys, deck))
};

}  // namespace wl::server
// clang-format on

#pragma once

#include <string>

#include "core/tables/table_account.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_league.h"
#include "core/tables/table_master_set.h"
#include "core/tables/table_mission.h"
#include "core/tables/table_shop.h"
#include "server/store/rows.h"

namespace wl::server {

namespace TBL = TORVA::TBL;

inline constexpr UnixTime kDay = UnixTime{24} * 60 * 60;

/// The tables that prices and rewards come from: the ones the client shows.
struct Rules {
    /// Throws when a table cannot be read, or has no levels or leagues.
    explicit Rules(const std::string& tablesFolder);

    /// The highest league that so many points reach.
    const TBL::table_league_values& League(int points) const;
    /// The row of that level, or the last.
    const TBL::table_account_values& Level(int level) const;
    /// Every card or emoticon that a player can hold.
    Keys Collectable(ItemKind kind) const;

    TBL::table_account::Copy levels;
    TBL::table_card_deck::Copy cards;
    TBL::table_emoticon::Copy emoticons;
    TBL::table_league::Copy leagues;
    TBL::table_master_set::Copy characters;
    TBL::table_mission::Copy missions;
    TBL::table_shop::Copy shop;
};

/// Adds to a balance, which stops at a ceiling well below what its field holds.
void Credit(int32_t& balance, int32_t amount);

}  // namespace wl::server

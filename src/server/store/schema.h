#pragma once

namespace wl::server {

/// Raise it with every change to the tables: the server refuses a file of any other version.
inline constexpr int kSchemaVersion = 1;

/// The tables behind rows.h, which says what the columns mean.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE account (
    sid INTEGER PRIMARY KEY AUTOINCREMENT,
    identity_hash TEXT NOT NULL UNIQUE, session_hash TEXT NOT NULL UNIQUE, push_hash TEXT NOT NULL,
    nickname TEXT NOT NULL, name_key TEXT NOT NULL, country TEXT NOT NULL, character INT NOT NULL,
    level INT NOT NULL, exp INT NOT NULL,
    gold INT NOT NULL CHECK (gold >= 0), gem INT NOT NULL CHECK (gem >= 0),
    points INT NOT NULL, points_before INT NOT NULL, rank_before INT NOT NULL,
    wins INT NOT NULL, losses INT NOT NULL, draws INT NOT NULL,
    push_agree INT NOT NULL, tutorial INT NOT NULL, ads_free_until INT NOT NULL, renewed_at INT NOT NULL,
    pool_cards TEXT NOT NULL, ready_cards TEXT NOT NULL,
    pool_emoticons TEXT NOT NULL, ready_emoticons TEXT NOT NULL,
    current_match INT NOT NULL
) STRICT;
CREATE UNIQUE INDEX account_by_name ON account (name_key) WHERE name_key != '';
CREATE UNIQUE INDEX account_by_push ON account (push_hash) WHERE push_hash != '';
CREATE INDEX account_by_points ON account (points DESC, sid, name_key) WHERE name_key != '';

CREATE TABLE possession (
    sid INTEGER PRIMARY KEY,
    account INT NOT NULL REFERENCES account, kind INT NOT NULL, key INT NOT NULL, acquired_at INT NOT NULL,
    UNIQUE (account, kind, key)
) STRICT;

CREATE TABLE mail (
    sid INTEGER PRIMARY KEY AUTOINCREMENT,
    account INT NOT NULL REFERENCES account, type INT NOT NULL, value INT NOT NULL, sent_at INT NOT NULL
) STRICT;
CREATE INDEX mail_by_account ON mail (account);

CREATE TABLE friendship (
    sid INTEGER PRIMARY KEY AUTOINCREMENT,
    asker INT NOT NULL REFERENCES account, asked INT NOT NULL REFERENCES account, accepted INT NOT NULL,
    UNIQUE (asker, asked)
) STRICT;
CREATE INDEX friendship_by_asked ON friendship (asked, accepted);

CREATE TABLE mission_clear (
    sid INTEGER PRIMARY KEY,
    account INT NOT NULL REFERENCES account, mission INT NOT NULL,
    base INT NOT NULL, top_tower INT NOT NULL, bottom_tower INT NOT NULL,
    UNIQUE (account, mission)
) STRICT;

CREATE TABLE battle (
    sid INTEGER PRIMARY KEY AUTOINCREMENT,
    room_name TEXT NOT NULL UNIQUE, phase INT NOT NULL, invited INT NOT NULL, bot INT NOT NULL,
    changed_at INT NOT NULL,
    winner INT NOT NULL, base INT NOT NULL, top_tower INT NOT NULL, bottom_tower INT NOT NULL
) STRICT;
CREATE INDEX battle_by_phase ON battle (phase);

CREATE TABLE seat (
    sid INTEGER PRIMARY KEY,
    battle INT NOT NULL REFERENCES battle ON DELETE CASCADE, account INT NOT NULL REFERENCES account,
    team INT NOT NULL, deck TEXT NOT NULL, level INT NOT NULL,
    decided INT NOT NULL, exp INT NOT NULL, gold INT NOT NULL, points INT NOT NULL,
    paid INT NOT NULL, level_up INT NOT NULL, level_gold INT NOT NULL, level_gem INT NOT NULL,
    level_cards TEXT NOT NULL, bonus_paid INT NOT NULL,
    UNIQUE (battle, team)
) STRICT;
CREATE INDEX seat_by_account ON seat (account, battle);

CREATE TABLE season (sid INTEGER PRIMARY KEY, ends_at INT NOT NULL) STRICT;

CREATE TABLE standing (
    sid INTEGER PRIMARY KEY,
    season INT NOT NULL, rank INT NOT NULL, account INT NOT NULL REFERENCES account,
    level INT NOT NULL, points INT NOT NULL, wins INT NOT NULL, losses INT NOT NULL, draws INT NOT NULL,
    deck TEXT NOT NULL,
    UNIQUE (season, rank), UNIQUE (season, account)
) STRICT;
)sql";

}  // namespace wl::server

#pragma once

#include <cstdint>
#include <vector>

#include "base/team.h"

namespace wl::balance {

using Deck = std::vector<int>;

/// What the server gives a new account.
inline const Deck kStarterDeck{1001, 1004, 1005, 1013, 1014, 104};

enum class Who { Idle, Newcomer, Reference, LeagueBot, MissionBot };

struct Side {
    Who who = Who::Reference;
    Deck deck;    ///< A bot brings its own.
    int key = 0;  ///< A bot's league or mission.
};

/// A bot plays Red, as it does in the game. The same definition gives the same match.
struct MatchDef {
    Side blue;
    Side red;
    std::uint64_t seed = 1;
};

struct Outcome {
    ETeam winner = ETeam::Neutral;
    bool byBase = false;
    float seconds = 0;
    int errors = 0;  ///< Lines of that level in the log, which also go to stderr.
};

/// Plays one whole match, undrawn, in an engine of its own. The tables must be loaded.
Outcome PlayMatch(const MatchDef& def);

}  // namespace wl::balance

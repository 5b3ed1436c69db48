#pragma once

#include "balance/match.h"

namespace wl::balance {

/// Plays the matches in that many processes; the outcomes come in the same order, however many there are.
/// Throws `std::runtime_error` when a match logs an error or a process fails.
std::vector<Outcome> PlayMatches(const std::vector<MatchDef>& matches, int jobs);

}  // namespace wl::balance

#pragma once

#include <string>

#include "balance/match.h"

namespace wl::balance {

/// The outcomes of some matches, as Blue sees them.
class Tally {
public:
    void Add(const Outcome& outcome) { m_outcomes.push_back(outcome); }

    int Matches() const { return static_cast<int>(m_outcomes.size()); }
    int WonBy(ETeam team) const;

    /// Prints the head of a Markdown table, and a tally as a row of it.
    static void PrintHead(const std::string& title);
    void PrintRow(const std::string& label) const;

private:
    std::vector<Outcome> m_outcomes;
};

/// To the nearest whole one; 0 of nothing.
int Percent(int part, int whole);

}  // namespace wl::balance

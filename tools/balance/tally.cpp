/*
 * Turns a list of match outcomes into one row of a Markdown table, with shares rounded to whole
 * percentages of the matches played.
 */
#include "balance/tally.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/com_type.h"

namespace wl::balance {

// Adding half of `whole` before the integer division rounds to the nearest: 2 of 3 gives (200 + 1)
// / 3 = 67.
int Percent(int part, int whole) { return whole == 0 ? 0 : (100 * part + whole / 2) / whole; }

int Tally::WonBy(ETeam team) const {
    return static_cast<int>(std::ranges::count(m_outcomes, team, &Outcome::winner));
}

void Tally::PrintHead(const std::string& title) {
    fmt::print(
        "\n| {} | matches | won | drawn | lost | by base | by towers | middle opens | median length |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n",
        title);
}

void Tally::PrintRow(const std::string& label) const {
    std::vector<float> lengths;
    int byBase = 0;
    int pastMiddle = 0;
    for (const Outcome& outcome : m_outcomes) {
        lengths.push_back(outcome.seconds);
        byBase += outcome.byBase;
        pastMiddle += outcome.seconds >= ComType::GAME_STEP_MIDDLE;
    }
    std::ranges::sort(lengths);

    const auto share = [this](int part) { return Percent(part, Matches()); };
    const int draws = WonBy(ETeam::Neutral);
    // What is neither a draw nor won by base counts as by towers. The median of an even number is
    // the upper middle one, the third of four; `at` throws on an empty tally.
    fmt::print("| {} | {} | {}% | {}% | {}% | {}% | {}% | {}% | {:.0f} s |\n", label, Matches(),
               share(WonBy(ETeam::Blue)), share(draws), share(WonBy(ETeam::Red)), share(byBase),
               share(Matches() - byBase - draws), share(pastMiddle), lengths.at(lengths.size() / 2));
}

}  // namespace wl::balance

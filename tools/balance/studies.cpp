/*
 * Holds the studies that the simulator offers and the list through which main finds them. A study
 * builds its match definitions, Play gives them seeds and has them played in several processes,
 * and the outcomes are tallied and printed. Seeds follow from the study's seed and a match's place
 * in the list, and random decks from the same seed, so a run can be repeated. The bots, decks and
 * earnings come from the game's tables, which must be loaded first.
 */
#include "balance/studies.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include <fmt/format.h>

#include "balance/tally.h"
#include "balance/workers.h"
#include "core/common/enums.h"
#include "core/tables/table_account.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_league.h"
#include "core/tables/table_mission.h"
#include "core/tables/table_shop.h"

namespace wl::balance {
namespace {

using namespace TORVA::TBL;

constexpr int kFirstLeague = 101;
constexpr int kLastOpeningMission = 5;

// Who plays

std::vector<Side> Bots(const StudyDef& def, Who who) {
    std::vector<Side> bots;
    const auto add = [&](const auto& rows) {
        for (const auto& row : rows) {
            // With no keys given every row counts; otherwise only those asked for.
            if (def.keys.empty() || std::ranges::count(def.keys, row->_key))
                bots.push_back({who, {}, row->_key});
        }
    };
    // The tables have different row types, which is why `add` is generic and the choice is made
    // here.
    who == Who::LeagueBot ? add(table_league::Data::_list) : add(table_mission::Data::_list);
    return bots;
}

std::vector<Side> AllBots(const StudyDef& def) {
    // The leagues must stay in front: StudyNewcomer takes the first entry for the first league.
    std::vector<Side> bots = Bots(def, Who::LeagueBot);
    std::ranges::copy(Bots(def, Who::MissionBot), std::back_inserter(bots));
    return bots;
}

Deck CardsOfType(EDeckCardType type) {
    Deck cards;
    for (const auto& row : table_card_deck::Data::_list) {
        if (static_cast<EDeckCardType>(row->_type) == type) cards.push_back(row->_key);
    }
    return cards;
}

/// Five different units and a skill.
Deck RandomDeck(std::mt19937_64& chance) {
    Deck deck;
    // Sampling does not repeat a card, so the units differ. A table with fewer than five units
    // would give a shorter deck.
    std::ranges::sample(CardsOfType(EDeckCardType::Unit), std::back_inserter(deck), 5, chance);
    std::ranges::sample(CardsOfType(EDeckCardType::Skill), std::back_inserter(deck), 1, chance);
    return deck;
}

// Playing

struct Played {
    MatchDef def;
    Outcome outcome;
};

/// Gives the matches the seeds from the study's on.
std::vector<Played> Play(const StudyDef& def, std::vector<MatchDef> matches) {
    for (std::size_t i = 0; i < matches.size(); ++i) matches[i].seed = def.seed + i;
    const std::vector<Outcome> outcomes = PlayMatches(matches, def.jobs);
    std::vector<Played> played;
    // Pairs by position, so the outcomes must come back in the order of the matches, whichever
    // process played them.
    for (std::size_t i = 0; i < matches.size(); ++i) played.push_back({matches[i], outcomes[i]});
    return played;
}

/// The starter deck against each of the bots in turn.
std::vector<Played> PlayBots(const StudyDef& def, Who player, const std::vector<Side>& bots) {
    std::vector<MatchDef> matches;
    // Goes round the bots until the count is reached: 10 matches against 4 bots give the first two
    // 3 each and the others 2. Without any bots nothing is played, which also keeps the modulo
    // from dividing by zero.
    for (int i = 0; i < def.count && !bots.empty(); ++i) {
        matches.push_back({{player, kStarterDeck}, bots[i % bots.size()]});
    }
    return Play(def, matches);
}

// Reporting

Tally TallyOf(const std::vector<Played>& played, const std::function<bool(const Side& red)>& counts) {
    Tally tally;
    for (const Played& match : played) {
        if (counts(match.def.red)) tally.Add(match.outcome);
    }
    return tally;
}

// Compares the key alone, so a league and a mission must not share one.
Tally TallyAgainst(const std::vector<Played>& played, int key) {
    return TallyOf(played, [key](const Side& bot) { return bot.key == key; });
}

void PrintBots(const std::string& title, const std::vector<Played>& played) {
    // Bots that were not played get no row, so the same report serves any selection.
    const auto print = [](const std::string& label, const Tally& tally) {
        if (tally.Matches() > 0) tally.PrintRow(label);
    };
    Tally::PrintHead(title);
    for (const auto& league : table_league::Data::_list) {
        print(fmt::format("league {}", league->_key), TallyAgainst(played, league->_key));
    }
    // Goes by the key alone, which takes every league's key to be above the missions' first five.
    // These matches can also count in a row by level below, so the rows do not add up to the
    // total.
    print("missions 1 to 5", TallyOf(played, [](const Side& bot) { return bot.key <= kLastOpeningMission; }));
    for (const auto& [level, name] : {std::pair{1, "Easy"}, {2, "Normal"}, {3, "Hard"}}) {
        print(fmt::format("{} missions", name), TallyOf(played, [level = level](const Side& bot) {
                  // The kind is tested first, so that a league's key is not looked up among the
                  // missions.
                  return bot.who == Who::MissionBot &&
                         table_mission::Data::GetItem(bot.key)->_reward_value == level;
              }));
    }
}

void PrintWinsByMission(const std::vector<Played>& played) {
    std::vector<std::string> wins;
    for (const auto& mission : table_mission::Data::_list) {
        const Tally tally = TallyAgainst(played, mission->_key);
        if (tally.Matches() == 0) continue;
        // An entry such as "3: 2/4" means that mission 3 was won in two of four matches.
        wins.push_back(fmt::format("{}: {}/{}", mission->_key, tally.WonBy(ETeam::Blue), tally.Matches()));
    }
    fmt::print("\nWins by mission: {}.\n", fmt::join(wins, ", "));
}

/// What five matches against the first bot pay on average, beside what cards cost.
void PrintEarnings(const Tally& tally) {
    constexpr int kMatches = 5;
    if (tally.Matches() == 0) return;
    // Multiplies before it divides, so rounding down happens only once. With pay of 100, 50 and 20
    // for 6 wins, 1 draw and 3 losses, the sum is 710 and five matches bring 5 * 710 / 10 = 355.
    const auto over = [&](int win, int draw, int loss) {
        const int sum = win * tally.WonBy(ETeam::Blue) + draw * tally.WonBy(ETeam::Neutral) +
                        loss * tally.WonBy(ETeam::Red);
        return kMatches * sum / tally.Matches();
    };
    const auto& first = *table_account::Data::GetItem(1);
    int gold = over(first._win_GP, first._draw_GP, first._lose_GP);
    int exp = over(first._win_exp, first._draw_exp, first._lose_exp);
    // Pays for one level after another out of the experience and adds the reward of each level
    // reached. If 250 are earned and the first levels cost 100, 120 and 200, then 150 and 30
    // remain, which brings the rewards of levels 2 and 3; the third step falls below zero and ends
    // the loop.
    for (int level = 1; (exp -= table_account::Data::GetItem(level)->_levelup_exp) >= 0; ++level) {
        gold += table_account::Data::GetItem(level + 1)->_level_reward_value1;
    }

    // Tests each card by itself against the whole sum, so the number says how many he could choose
    // from, not how many he could buy together. Minion cards, cards without an offer in the shop
    // and those of the starter deck do not count.
    const auto affordable = std::ranges::count_if(table_card_deck::Data::_list, [gold](const auto& card) {
        const auto offer = table_shop::Data::GetItem(card->_key);
        return static_cast<EDeckCardType>(card->_type) != EDeckCardType::Minion && offer &&
               offer->_price1_value <= gold && std::ranges::count(kStarterDeck, card->_key) == 0;
    });
    fmt::print(
        "\nFive such matches in the first league pay {} gold, level rewards included: "
        "enough for any one of {} new cards.\n",
        gold, affordable);
}

// The studies

void StudyIdle(const StudyDef& def) { PrintBots("idle player", PlayBots(def, Who::Idle, AllBots(def))); }

void StudyNewcomer(const StudyDef& def) {
    std::vector<Side> bots = AllBots(def);
    // Narrows the list only when no keys were given; a selection made by the user is played in
    // full.
    std::erase_if(bots, [&](const Side& bot) {
        return def.keys.empty() && bot.key > kLastOpeningMission && bot.key != kFirstLeague;
    });
    // As many matches in the league as in the missions.
    if (def.keys.empty()) bots.insert(bots.end(), kLastOpeningMission - 1, bots.front());
    const std::vector<Played> played = PlayBots(def, Who::Newcomer, bots);
    PrintBots("newcomer", played);
    PrintWinsByMission(played);
    // If the first league was not among the bots, this tally is empty and nothing is printed.
    PrintEarnings(TallyAgainst(played, kFirstLeague));
}

void StudyLeagues(const StudyDef& def) {
    PrintBots("starter deck", PlayBots(def, Who::Reference, Bots(def, Who::LeagueBot)));
}

void StudyMissions(const StudyDef& def) {
    const std::vector<Played> played = PlayBots(def, Who::Reference, Bots(def, Who::MissionBot));
    PrintBots("starter deck", played);
    PrintWinsByMission(played);
}

/// Tries a few decks in turn, each on the missions that are not won yet.
void StudyDecks(const StudyDef& def) {
    const std::vector<Deck> decks{
        kStarterDeck,
        {1001, 1007, 1010, 1011, 1012, 104},  // Area attacks.
        {1006, 1009, 1011, 1014, 1018, 105},  // Fliers.
        {1001, 1003, 1012, 1013, 1014, 106},  // Shooters behind a wall of bodies.
    };
    std::vector<Side> unbeaten = Bots(def, Who::MissionBot);
    fmt::print("\n| try | deck | wins missions |\n|--:|---|---|\n");
    // A working copy: its count is what is left to play, and its seed moves on with every turn.
    StudyDef round = def;
    // A turn sets one deck against all unbeaten missions and is not cut short, so the total can
    // pass the count: with 100 matches and 60 missions that nobody wins, two turns play 120.
    for (std::size_t turn = 0; round.count > 0 && !unbeaten.empty(); ++turn) {
        const Deck& deck = decks[turn % decks.size()];
        std::vector<MatchDef> matches;
        for (const Side& bot : unbeaten) matches.push_back({{Who::Reference, deck}, bot});

        std::vector<int> won;
        for (const Played& match : Play(round, matches)) {
            if (match.outcome.winner == ETeam::Blue) won.push_back(match.def.red.key);
        }
        // Without new seeds, a deck that comes round again would replay the very matches it has
        // lost.
        round.seed += matches.size();
        round.count -= static_cast<int>(matches.size());
        std::erase_if(unbeaten, [&](const Side& bot) { return std::ranges::count(won, bot.key); });
        if (won.empty()) continue;
        // Turn 5 with four decks is the second deck's second try: 5 % 4 = 1 picks the deck, and 5
        // / 4 + 1 = 2 is the try.
        fmt::print("| {} | {} | {} |\n", turn / decks.size() + 1, fmt::join(deck, " "), fmt::join(won, ", "));
    }

    std::vector<int> left;
    for (const Side& bot : unbeaten) left.push_back(bot.key);
    fmt::print("\nMissions that no deck has won: {}.\n",
               left.empty() ? "none" : fmt::to_string(fmt::join(left, ", ")));
}

void StudyMirror(const StudyDef& def) {
    std::mt19937_64 chance(def.seed);
    std::vector<MatchDef> matches;
    for (int i = 0; i < def.count; ++i) {
        // Both sides get the same player and deck, so a lasting lead for Blue comes from the side
        // and not from the cards. Starter and random decks take turns.
        const Side both{Who::Reference, i % 2 == 0 ? kStarterDeck : RandomDeck(chance)};
        matches.push_back({both, both});
    }
    const std::vector<Played> played = Play(def, matches);

    Tally::PrintHead("Blue against his equal");
    TallyOf(played, [](const Side& red) { return red.deck == kStarterDeck; }).PrintRow("starter deck");
    TallyOf(played, [](const Side& red) { return red.deck != kStarterDeck; }).PrintRow("random decks");
    const Tally all = TallyOf(played, [](const Side&) { return true; });
    all.PrintRow("both");
    // Draws are left out of the base: of 200 matches with 20 draws, 90 wins for Blue make 50%.
    fmt::print("\nBlue wins {}% of the decided matches.\n",
               Percent(all.WonBy(ETeam::Blue), all.Matches() - all.WonBy(ETeam::Neutral)));
}

void StudyCards(const StudyDef& def) {
    std::mt19937_64 chance(def.seed);
    std::vector<MatchDef> matches;
    for (int i = 0; i < def.count; ++i) {
        // Items in braces are evaluated from left to right, so Blue's deck is drawn first and the
        // same seed gives the same pairs.
        matches.push_back({{Who::Reference, RandomDeck(chance)}, {Who::Reference, RandomDeck(chance)}});
    }

    struct Record {
        int wins = 0;
        int losses = 0;
    };
    std::map<int, Record> records;
    Tally all;
    for (const auto& [match, outcome] : Play(def, matches)) {
        all.Add(outcome);
        // A draw counts in the table of matches but says nothing about a card, so the records skip
        // it.
        if (outcome.winner == ETeam::Neutral) continue;
        const bool bBlueWon = outcome.winner == ETeam::Blue;
        // A card in both decks gets a win and a loss from the same match, which pulls its rate
        // towards 50%.
        for (const int key : (bBlueWon ? match.blue : match.red).deck) ++records[key].wins;
        for (const int key : (bBlueWon ? match.red : match.blue).deck) ++records[key].losses;
    }

    Tally::PrintHead("Blue against another deck");
    all.PrintRow("random decks");
    fmt::print(
        "\n| card | decks in decided matches | won | share of the winning decks |\n|---|--:|--:|--:|\n");
    // "Won" divides by the decks that held the card, the last column by all winning decks, one for
    // each decided match. A card in 200 decks, 120 of them winners, over 500 decided matches shows
    // 60% and 24%.
    for (const auto& [key, record] : records) {
        const int decks = record.wins + record.losses;
        fmt::print("| {} | {} | {}% | {}% |\n", key, decks, Percent(record.wins, decks),
                   Percent(record.wins, all.Matches() - all.WonBy(ETeam::Neutral)));
    }
}

}  // namespace

// The order here is the order in which "all" runs them. The name is what the mode argument must
// match, and the number is how many matches are played when no count is given.
std::vector<Study> AllStudies() {
    return {
        {"idle", "a player who does nothing, against every bot", 104, StudyIdle},
        {"newcomer", "a clumsy player in the first league and missions, and his gold", 100, StudyNewcomer},
        {"leagues", "the reference player against each league's bot", 280, StudyLeagues},
        {"missions", "the reference player in every mission", 270, StudyMissions},
        {"decks", "looks for a deck that wins each mission", 600, StudyDecks},
        {"mirror", "two reference players with the same deck", 200, StudyMirror},
        {"cards", "two reference players with random decks", 600, StudyCards},
    };
}

}  // namespace wl::balance

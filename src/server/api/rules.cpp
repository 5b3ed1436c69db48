/*
 * Loads the game tables once and answers lookups in them for leagues, levels and collectable
 * items. `Credit` stands apart from the tables and keeps a balance within its limits.
 */
#include "server/api/rules.h"

#include <algorithm>
#include <stdexcept>

namespace wl::server {
namespace {

/// Cards above it are the minions and towers, which nobody collects.
constexpr int kLastCollectableCard = 5000;
constexpr int64_t kMaxBalance = 999'999'999;

}  // namespace

Rules::Rules(const std::string& tablesFolder) {
    levels.Read(tablesFolder);
    cards.Read(tablesFolder);
    emoticons.Read(tablesFolder);
    leagues.Read(tablesFolder);
    characters.Read(tablesFolder);
    missions.Read(tablesFolder);
    shop.Read(tablesFolder);
    // `League` and `Level` fall back on the first or last row without a check, so these two lists
    // must not be empty.
    if (levels._list.empty() || leagues._list.empty()) {
        throw std::runtime_error("the tables in " + tablesFolder + " have no levels or no leagues");
    }
}

const TBL::table_league_values& Rules::League(int points) const {
    // Searches from the end, which needs the list in rising order of points. With leagues at 0,
    // 100 and 200, 150 points stop at 100.
    const auto reached = std::find_if(leagues._list.rbegin(), leagues._list.rend(),
                                      [&](const auto& league) { return league->_league_point <= points; });
    return reached == leagues._list.rend() ? *leagues._list.front() : **reached;
}

const TBL::table_account_values& Rules::Level(int level) const {
    const auto row = levels._map.find(level);
    return row == levels._map.end() ? *levels._list.back() : *row->second;
}

Keys Rules::Collectable(ItemKind kind) const {
    Keys keys;
    if (kind == ItemKind::Emoticon) {
        for (const auto& emoticon : emoticons._list) keys.push_back(emoticon->_key);
        return keys;
    }
    for (const auto& card : cards._list) {
        if (card->_key <= kLastCollectableCard) keys.push_back(card->_key);
    }
    return keys;
}

void Credit(int32_t& balance, int32_t amount) {
    // The sum is formed in 64 bits so that it cannot overflow before it is clamped; a negative
    // amount stops at zero.
    balance = static_cast<int32_t>(std::clamp<int64_t>(int64_t{balance} + amount, 0, kMaxBalance));
}

}  // namespace wl::server

/*
 * Plays a mission's opponent from a small script and the mission's table row. The row supplies the
 * cards and the level, while the script says how many cards to take, which to play in what order
 * and which to raise. Each cycle runs the opening once, then finishes a saved card or upgrades,
 * casts and picks.
 */
#include "bot/missions/bot_ai_mission_base.h"

#include "core/tables/table_mission.h"
#include "net/client/client_manager.h"

namespace wl {

void BotAIMissionBase::StartGame() {
    const auto row = TORVA::TBL::table_mission::Data::GetItem(ClientManager::Instance().m_MissionKey);
    if (!row) return;
    Level = row->_reward_value;
    // Levels 1, 2 and 3 give 1, 1.5 and 2, and DoubledSpeed gives twice that. At any other level
    // both stay at the field's starting value.
    if (HasKnownLevel()) m_fMultiplyTime = 0.5f * (Level + 1);

    std::vector<int> keys{ComType::FIXED_MINION_KEY,
                          row->_dec_key1,
                          row->_dec_key2,
                          row->_dec_key3,
                          row->_dec_key4,
                          row->_dec_key5};
    // Cuts the list to the minion card plus the script's share: deckKeys of 2 leaves indices 0 to
    // 2, and picks must stay within them.
    keys.resize(1 + m_script.deckKeys);
    cards.clear();
    AddCards(keys);
    StartPlaying();
}

float BotAIMissionBase::DoubledSpeed() const { return HasKnownLevel() ? Level + 1.f : m_fMultiplyTime; }

Routine BotAIMissionBase::CoCycle() {
    if (std::exchange(firstFlag, false)) {
        if (m_script.opening == Opening::Upgrade) Upgrade(1);
        if (m_script.opening == Opening::UpgradeBelowMaximum) UpgradeBelowMaximum(1);
    }
    if (PlaySavedCard()) co_return;
    if (m_script.upgrades != Upgrades::None) co_await CheckUpgrade();
    co_await CoCast();
    PlayCard(CheckUnit());
}

// Picks of {1, 2, 2} give 1, 2, 2, 1 and so on. A script with no picks must override this, since
// the remainder would divide by zero.
int BotAIMissionBase::Pick() { return m_script.picks.at(nIdx++ % m_script.picks.size()); }

Routine BotAIMissionBase::CheckUpgrade() {
    return CoTimedStep(UnitUpgradeTime, kUpgradePeriod, [this] { UpgradeBelowMaximum(NextUpgrade()); });
}

int BotAIMissionBase::NextUpgrade() {
    if (m_script.upgrades == Upgrades::MinionCard) return 0;
    if (m_script.upgrades == Upgrades::FirstCard) return 1;
    // Returns the current card and moves on, skipping the minion card: two deck keys give 1, 2, 1.
    // The turn passes even if that card is at its maximum. Needs at least one deck key.
    return std::exchange(nUpIdx, nUpIdx % m_script.deckKeys + 1);
}

void BotAIMissionBase::UpgradeBelowMaximum(int idx) {
    if (cards.at(idx).nLevel < cards[idx].nMaxLevel) Upgrade(idx);
}

Routine BotAIMissionCaster::CheckSkill() {
    return CoTimedStep(SkillTime, m_fSkillPeriod, [this] { Cast(); });
}

EntityList BotAIMissionCaster::EnemyGroup(int nSize) const {
    if (BotBoard::GetYUnitCount() == 0) return {};
    return FirstGroupOf(nSize, Board().GetYUnitsIPlace(), Board().GetYUnitsYPlace());
}

EntityList BotAIMissionCaster::OwnGroup(int nSize) const {
    // The own-half list may include the summoner, so this count, which leaves it out, keeps the
    // summoner alone from passing as a group.
    if (Board().GetIUnitCount() == 0) return {};
    return FirstGroupOf(nSize, Board().GetIUnitsYPlace(), Board().GetIUnitsIPlace());
}

EntityList BotAIMissionCaster::OwnUnits(int nTableKey) {
    return EntityManager::Instance().FindControllerListByKey(ETeam::Red, nTableKey);
}

}  // namespace wl

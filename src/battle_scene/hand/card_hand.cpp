/*
 * Applies the rules of a hand to three pieces of state: the cards, the time at which each is ready
 * again, and the resource meter. Cards and ready times share one index. The checks change nothing,
 * and playing or upgrading does not repeat them, so callers check first.
 */
#include "battle_scene/hand/card_hand.h"

#include <algorithm>

#include "core/common/com_type.h"

namespace wl {

namespace {

constexpr std::size_t kHandSize = 1 + ComType::MAX_UNIT_SLOT + ComType::MAX_Skill_SLOT;

}  // namespace

std::vector<BattleCard> CardHand::Deal(const std::vector<int>& listDeck) {
    std::vector<BattleCard> listCard{BattleCard(ComType::FIXED_MINION_KEY)};
    for (const int nKey : listDeck) {
        // Skipped keys leave no gap: later cards move up, so an index here can differ from the one
        // in the deck.
        if (BattleCard cCard(nKey); cCard.nKey != 0) listCard.push_back(std::move(cCard));
    }
    if (listCard.size() > kHandSize) listCard.erase(listCard.begin() + kHandSize, listCard.end());
    return listCard;
}

CardHand::CardHand(const std::vector<int>& listDeck) : m_listCard(Deal(listDeck)) {
    // New entries are 0, so no card is cooling at a clock time of 0 or later.
    m_listReadyAt.resize(m_listCard.size());
    m_Meter.SetCount(ResourceMeter::kStartingCount);
}

void CardHand::Charge(float fDelta, bool bDoubled) {
    m_Meter.SetMultiply(bDoubled ? 2.f : 1.f);
    m_Meter.Charge(fDelta);
}

int CardHand::Find(int nKey) const {
    const auto found = std::ranges::find(m_listCard, nKey, &BattleCard::nKey);
    // Test for -1 before using the result as an index, since the indexed methods use at(), which
    // throws on it.
    return found == m_listCard.end() ? -1 : static_cast<int>(found - m_listCard.begin());
}

bool CardHand::IsCooling(int nIndex, double dNow, const Leeway& leeway) const {
    // Ready at 10 with a leeway of 1, a card can be played from 9 on, as 9 + 1 is not below 10.
    return dNow + leeway.fCool < m_listReadyAt.at(nIndex);
}

bool CardHand::IsAffordable(int nCost, const Leeway& leeway) const { return CanPay(Count(), nCost, leeway); }

bool CardHand::CanPlay(int nIndex, double dNow, const Leeway& leeway) const {
    return !IsCooling(nIndex, dNow, leeway) && IsAffordable(Card(nIndex).nCost, leeway);
}

bool CardHand::CanUpgrade(int nIndex, const Leeway& leeway) const {
    const BattleCard& cCard = Card(nIndex);
    return CanRaise(cCard.nLevel, cCard.nMaxLevel) && IsAffordable(cCard.nUpgradeCost, leeway);
}

void CardHand::Play(int nIndex, double dNow) {
    const BattleCard& cCard = Card(nIndex);
    m_Meter.Spend(cCard.nCost);
    m_listReadyAt.at(nIndex) = dNow + cCard.fCoolTime;
}

void CardHand::Upgrade(int nIndex) {
    BattleCard& cCard = m_listCard.at(nIndex);
    m_Meter.Spend(cCard.nUpgradeCost);
    ++cCard.nLevel;
}

}  // namespace wl

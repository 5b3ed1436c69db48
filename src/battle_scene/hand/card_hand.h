#pragma once

#include <vector>

#include "battle_scene/hand/battle_card.h"
#include "battle_scene/hand/resource_meter.h"

namespace wl {

/// What a check of a hand lets pass beyond the rules, for a hand that is seen from afar and late.
struct HandLeeway {
    int nPoints = 0;  ///< The count may go this far below zero.
    float fCool = 0;  ///< A card may come back this many seconds before its cooldown ends.
};

/// A player's hand by its rules alone, without widgets: the cards with their in-match levels and
/// cooldowns, and the resource by the gauge's meter. Card 0 is the minion card. The master holds the other
/// player to one, and the balance runs play both sides with one.
class CardHand {
public:
    using Leeway = HandLeeway;

    /// The deck's cards that have a row follow the minion card.
    explicit CardHand(const std::vector<int>& listDeck);
    /// The cards of a hand with that deck, as dealt.
    static std::vector<BattleCard> Deal(const std::vector<int>& listDeck);

    // The rules, for a hand that keeps its state elsewhere.

    static bool CanPay(int nCount, int nCost, const Leeway& leeway = {}) {
        return nCost <= nCount + leeway.nPoints;
    }
    static bool CanRaise(int nLevel, int nMaxLevel) { return nLevel < nMaxLevel; }

    /// One frame of charge; after the resource step, twice as fast.
    void Charge(float fDelta, bool bDoubled);
    void AddExp(int nAddValue) { m_Meter.AddExp(nAddValue); }

    int Count() const { return m_Meter.Count(); }
    int Size() const { return static_cast<int>(m_listCard.size()); }
    const BattleCard& Card(int nIndex) const { return m_listCard.at(nIndex); }
    /// The card's place in the hand, or -1.
    int Find(int nKey) const;

    /// `dNow` is the time on the clock that the cooldowns are measured by.
    bool IsCooling(int nIndex, double dNow, const Leeway& leeway = {}) const;
    bool IsAffordable(int nCost, const Leeway& leeway = {}) const;
    bool CanPlay(int nIndex, double dNow, const Leeway& leeway = {}) const;
    bool CanUpgrade(int nIndex, const Leeway& leeway = {}) const;

    /// Pays for the card and starts its cooldown.
    void Play(int nIndex, double dNow);
    /// Pays for one level more.
    void Upgrade(int nIndex);

private:
    std::vector<BattleCard> m_listCard;
    std::vector<double> m_listReadyAt;
    ResourceMeter m_Meter;
};

}  // namespace wl

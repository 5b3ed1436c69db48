#pragma once

#include <vector>

#include "battle_scene/hand/battle_card.h"
#include "engine/world/math.h"
#include "engine/world/object.h"

namespace wl {
class SummonerController;
struct IngameState;
}  // namespace wl

namespace wl::balance {

/// A person's hand without its widgets, so that either side can have one. It holds him to the same mana,
/// cooldowns and spawn areas, and throws `std::logic_error` on a play that the screen would not allow.
/// Card 0 is the minion card.
class Hand {
public:
    Hand(SummonerController& summoner, const IngameState& state, const std::vector<int>& deck);

    /// Once a frame.
    void Charge();
    void AddExp(int exp);

    int Mana() const { return m_mana; }
    int Size() const { return static_cast<int>(m_cards.size()); }
    const BattleCard& Card(int index) const { return m_cards.at(index); }

    bool IsCooling(int index) const;
    bool CanPlay(int index) const { return !IsCooling(index) && Card(index).nCost <= m_mana; }
    bool CanUpgrade(int index) const;
    /// Whether a unit may be placed there now.
    bool IsSpawnArea(const Vec3& spot) const;

    /// The minion card ignores the spot.
    void Play(int index, const Vec3& spot);
    void Upgrade(int index);

private:
    void AddMana();
    void SendMinions();

    Ref<SummonerController> m_summoner;
    const IngameState& m_state;
    std::vector<BattleCard> m_cards;
    std::vector<double> m_readyAt;
    int m_mana = 6;
    float m_charge = 0;
    int m_exp = 0;
};

}  // namespace wl::balance

#pragma once

#include <array>
#include <vector>

#include "battle_scene/hand/card_hand.h"
#include "battle_scene/placement/placement_area.h"
#include "engine/world/math.h"
#include "engine/world/object.h"

namespace wl {
class SummonerController;
struct IngameState;
}  // namespace wl

namespace wl::balance {

/// A person's hand without its widgets, so that either side can have one. It holds him to the game's own
/// rules of the hand and the spawn areas, and throws `std::logic_error` on a play that the screen would
/// not allow. Card 0 is the minion card.
class Hand {
public:
    Hand(SummonerController& summoner, const IngameState& state, const std::vector<int>& deck);

    /// Once a frame.
    void Charge();
    void AddExp(int exp) { m_hand.AddExp(exp); }

    int Mana() const { return m_hand.Count(); }
    int Size() const { return m_hand.Size(); }
    const BattleCard& Card(int index) const { return m_hand.Card(index); }

    bool IsCooling(int index) const;
    bool CanPlay(int index) const;
    bool CanUpgrade(int index) const { return m_hand.CanUpgrade(index); }
    /// Whether a unit may be placed there now.
    bool IsSpawnArea(const Vec3& spot) const;

    /// The minion card ignores the spot.
    void Play(int index, const Vec3& spot);
    void Upgrade(int index);

private:
    void SendMinions();

    Ref<SummonerController> m_summoner;
    const IngameState& m_state;
    CardHand m_hand;
    std::array<Ref<PlacementArea>, 4> m_areas;  ///< By kind.
};

}  // namespace wl::balance

/*
 * Lets code play a hand of cards for a summoner of either side. CardHand keeps the mana, cooling
 * and levels; this class gives it the clock and the match's state, adds the rule of the spawn
 * areas, and passes each accepted move on to the summoner. Play and Upgrade check before they
 * change anything, so a refused move leaves the hand as it was.
 */
#include "balance/hand.h"

#include <stdexcept>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "core/player/ingame_state.h"
#include "engine/world/clock.h"

namespace wl::balance {

Hand::Hand(SummonerController& summoner, const IngameState& state, const std::vector<int>& deck)
    : m_summoner(summoner), m_state(state), m_hand(deck) {
    using enum PlacementArea::EKind;
    // Each area is stored under the number of its kind, which is how IsSpawnArea finds it again;
    // at() throws if a kind does not fit the array.
    for (const PlacementArea::EKind kind : {Base, Top, Bot, Total}) {
        m_areas.at(static_cast<std::size_t>(kind)) = PlacementArea::Find(summoner.TeamType, kind);
    }
}

void Hand::Charge() { m_hand.Charge(Clock::Delta(), m_state.HasStep(ETimeStep::ResDubble)); }

bool Hand::IsCooling(int index) const { return m_hand.IsCooling(index, Clock::Time()); }

bool Hand::CanPlay(int index) const { return m_hand.CanPlay(index, Clock::Time()); }

bool Hand::IsSpawnArea(const Vec3& spot) const {
    const Ref<PlacementArea>& area =
        m_areas.at(static_cast<std::size_t>(PlacementArea::KindNow(m_summoner->TeamType)));
    // A side with no area of the current kind can place no unit at all.
    return area && area->Contains(spot);
}

void Hand::Play(int index, const Vec3& spot) {
    const BattleCard& card = Card(index);
    // Only units are bound to the spawn area; a skill may go anywhere on the field.
    if (!CanPlay(index) || (card.eCardType == EDeckCardType::Unit && !IsSpawnArea(spot))) {
        throw std::logic_error("the hand does not allow that play");
    }
    m_hand.Play(index, Clock::Time());
    if (card.eCardType == EDeckCardType::Minion) return SendMinions();
    m_summoner->SpawnCard(card.nKey, card.nLevel, spot);
}

void Hand::SendMinions() {
    // The number of start points decides how many minions are sent.
    const std::vector<Vec3> points = EntityManager::Instance().GetMinionStarts(
        m_summoner->TeamType, m_state.HasStep(ETimeStep::OpenMiddle));
    m_summoner->SpawnMinion(static_cast<int>(points.size()), Card(0).nLevel, points);
}

void Hand::Upgrade(int index) {
    if (!CanUpgrade(index)) throw std::logic_error("the hand does not allow that upgrade");
    m_hand.Upgrade(index);
    // Comes after the hand's own upgrade, so that the level passed on is the one the hand now
    // holds.
    m_summoner->UpgradeUnit(Card(index).nKey, Card(index).nLevel);
}

}  // namespace wl::balance

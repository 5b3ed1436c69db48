#pragma once

#include "balance/hand.h"
#include "base/team.h"
#include "engine/world/component.h"

namespace wl::balance {

/// Stands in for a person. He acts only through his hand, and no faster than a finger.
class StandIn : public Component {
public:
    StandIn(SummonerController& summoner, const IngameState& state, const std::vector<int>& deck);

    void AddExp(int exp) { m_hand.AddExp(exp); }
    ETeam Team() const { return m_team; }

protected:
    /// Makes at most one move, and says how many seconds pass before the next.
    virtual float TakeTurn() = 0;

    /// A point of this side's half: `depth` is how far it lies behind the centre line.
    Vec3 Spot(float x, float depth) const;
    float DepthOf(const Vec3& point) const;

    Hand m_hand;

private:
    void OnFrame() override;

    ETeam m_team;
    float m_pause;
};

/// Someone in his first matches: every few seconds he plays whichever card is lit, anywhere he may.
/// He never upgrades, and aims his skill at one creature.
class Newcomer : public StandIn {
public:
    using StandIn::StandIn;

private:
    float TakeTurn() override;
    Vec3 AnySpawnSpot() const;
};

/// The plain player that the balance is measured with. He meets attackers with a card that can hurt them,
/// casts his skill on groups, saves up for an attack on the lane that he lacks, and upgrades when rich.
class ReferencePlayer : public StandIn {
public:
    using StandIn::StandIn;

private:
    float TakeTurn() override;

    bool CastSkill();
    bool UpgradeIfRich();
    void Defend(const Vec3& attacker, bool bFlies);
    void Attack();
    /// The x of the lane to attack.
    float ChooseLane() const;
    /// Plays the card that he has in mind once he can, as far forward as `depth` and the towers allow.
    void PlayIntended(float x, float depth);

    int m_intended = -1;
    int m_playsSinceUpgrade = 0;
    bool m_bAttacking = true;
    float m_lane = 0;
};

}  // namespace wl::balance

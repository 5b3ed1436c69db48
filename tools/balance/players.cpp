/*
 * Decides the moves of simulated people and makes them through Hand, which enforces the rules.
 * StandIn keeps time: it charges the hand every frame and, when the pause is over, asks the
 * derived class for a move and the next pause. Newcomer chooses at random. ReferencePlayer tries a
 * skill, then an upgrade, then defends or attacks, and keeps its intended card, its lane and
 * whether it is attacking from turn to turn. Places are reckoned in depth behind the side's own
 * centre line, so one set of rules serves both teams.
 */
#include "balance/players.h"

#include <algorithm>

#include "battle/entity/entity_base.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle/entity/tower_controller.h"
#include "bot/common/bot_base.h"
#include "content/scenes/battlefield/layout.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace wl::balance {
namespace {

constexpr int kSunBear = 1004;  // It walks past every fighter, so it is no defender.
constexpr int kPlentyOfMana = 4;
constexpr int kRichMana = 8;
constexpr int kPlaysPerUpgrade = 4;
constexpr int kGroupSize = 3;
constexpr float kGroupRadius = 2;
// Depth grows from the centre line towards the side's own base. An enemy at this depth or deeper
// counts as an attacker.
constexpr float kThreatDepth = 2.5f;
// Where a card goes when the spot wanted for it is not open: between this depth and kDeepestSpot.
constexpr float kHomeDepth = 7.2f;
constexpr float kDeepestSpot = 9;

// Invisible creatures are left out, so they are neither targets nor threats, and do not count when
// a lane is chosen.
EntityList CreaturesOf(ETeam team) {
    constexpr float kWholeField = 100;
    EntityList creatures = EntityManager::Instance().FindTeamList({}, team, kWholeField);
    std::erase_if(creatures, [](const auto& creature) { return creature->IsInvisible; });
    return creatures;
}

bool IsSkill(const BattleCard& card) { return card.eCardType == EDeckCardType::Skill; }

bool IsForFriends(const BattleCard& skill) {
    return CategoryOf(skill) == SkillCategory::Heal || CategoryOf(skill) == SkillCategory::Buff;
}

/// The skills that run forward from where they are cast.
bool IsStrip(const BattleCard& skill) { return skill.nKey == 108 || skill.nKey == 112 || skill.nKey == 115; }

/// The wall and the bog, which do no harm by themselves.
bool IsObstacle(const BattleCard& skill) { return skill.nKey == 103 || skill.nKey == 111; }

/// Whether the skill would do that creature, or do to it, anything worth the mana.
bool IsWorthCastingOn(const BattleCard& skill, const EntityController& creature) {
    if (CategoryOf(skill) == SkillCategory::Heal) return creature.m_nHP < creature.MaxHP();
    // Apart from healing, a skill is spent only on creatures that have a target, friends and
    // enemies alike.
    if (!creature.m_Target) return false;
    // An obstacle only hinders those who still have to walk to their fight.
    if (!IsObstacle(skill)) return true;
    return creature.UnitType == UnitAttackType::Near && creature.GetEntity()->IsMoving;
}

struct Group {
    Vec3 centre{};
    int size = 0;
};

// Takes each creature in turn as the middle and gathers all within kGroupRadius of it, itself
// included. With creatures at x 0, 1.5 and 3, the outer ones gather two each and the middle one
// all three, so the result is size 3 with its centre at 1.5. The centre is the members' average,
// not the middle creature's place. On a tie the first group stays, and an empty list gives size 0.
Group LargestGroup(const EntityList& creatures) {
    Group largest;
    for (const auto& seed : creatures) {
        Group group;
        for (const auto& other : creatures) {
            if (Distance(seed->GetPosition(), other->GetPosition()) > kGroupRadius) continue;
            group.centre += other->GetPosition();
            ++group.size;
        }
        if (group.size > largest.size) largest = {group.centre / static_cast<float>(group.size), group.size};
    }
    return largest;
}

template <class F>
std::vector<int> CardsWhere(const Hand& hand, F accepts) {
    std::vector<int> indices;
    for (int index = 0; index < hand.Size(); ++index) {
        if (accepts(index)) indices.push_back(index);
    }
    return indices;
}

float AnyLane() { return Random::Range(0, 2) == 0 ? Field::kLaneX : -Field::kLaneX; }

}  // namespace

StandIn::StandIn(SummonerController& summoner, const IngameState& state, const std::vector<int>& deck)
    : m_hand(summoner, state, deck), m_team(summoner.TeamType), m_pause(Random::Range(1.f, 2.f)) {}

// The hand charges during the pause as well. A new pause replaces the old one, so the bit of a
// frame by which it was overrun is not carried over.
void StandIn::OnFrame() {
    m_hand.Charge();
    m_pause -= Clock::Delta();
    if (m_pause <= 0) m_pause = TakeTurn();
}

Vec3 StandIn::Spot(float x, float depth) const { return Field::ForSide(m_team, {x, Field::kGroundY, depth}); }

// Uses the same ForSide as Spot, in the other direction. That works only while ForSide undoes
// itself when applied twice.
float StandIn::DepthOf(const Vec3& point) const { return Field::ForSide(m_team, point).z; }

// The newcomer

float Newcomer::TakeTurn() {
    // Only cards that can be played now are drawn from. If the draw falls on a skill with nobody
    // to aim at, the turn passes without a move.
    const std::vector<int> lit = CardsWhere(m_hand, [this](int index) { return m_hand.CanPlay(index); });
    if (!lit.empty()) {
        const int index = Random::Pick(lit);
        const BattleCard& card = m_hand.Card(index);
        const EntityList targets = CreaturesOf(IsForFriends(card) ? Team() : OpponentOf(Team()));
        if (!IsSkill(card)) {
            m_hand.Play(index, AnySpawnSpot());
        } else if (!targets.empty()) {
            m_hand.Play(index, Random::Pick(targets)->GetPosition());
        }
    }
    // Even he notices when most of his hand is still lit.
    return m_hand.Mana() >= kPlentyOfMana ? Random::Range(1.f, 4.f) : Random::Range(3.f, 9.f);
}

Vec3 Newcomer::AnySpawnSpot() const {
    // Draws again until a point is allowed, so it ends only if the current spawn area overlaps the
    // strip between the centre line and kDeepestSpot.
    while (true) {
        const float x = Random::Range(Field::kBasePatch.minX, Field::kBasePatch.maxX);
        const Vec3 spot = Spot(x, Random::Range(0.f, kDeepestSpot));
        if (m_hand.IsSpawnArea(spot)) return spot;
    }
}

// The reference player

float ReferencePlayer::TakeTurn() {
    const float pause = Random::Range(0.7f, 1.3f);
    // Each call returns true once it has made its move, and the early return keeps the turn to a
    // single one.
    if (CastSkill() || UpgradeIfRich()) return pause;

    EntityList attackers = CreaturesOf(OpponentOf(Team()));
    const auto depthOf = [this](const auto& enemy) { return DepthOf(enemy->GetPosition()); };
    std::erase_if(attackers, [&](const auto& enemy) { return depthOf(enemy) < kThreatDepth; });
    if (attackers.empty()) {
        Attack();
    } else {
        // The deepest attacker is the one closest to this side's base: of two at depths 3 and 6,
        // the one at 6 is met first.
        const auto& nearest = *std::ranges::max_element(attackers, {}, depthOf);
        Defend(nearest->GetPosition(), nearest->UnitType == UnitAttackType::Air);
    }
    return pause;
}

bool ReferencePlayer::CastSkill() {
    constexpr float kRunUp = 1.5f;
    for (const int index : CardsWhere(m_hand, [this](int i) { return IsSkill(m_hand.Card(i)); })) {
        if (!m_hand.CanPlay(index)) continue;
        const BattleCard& skill = m_hand.Card(index);
        EntityList targets = CreaturesOf(IsForFriends(skill) ? Team() : OpponentOf(Team()));
        std::erase_if(targets, [&](const auto& target) { return !IsWorthCastingOn(skill, *target); });
        const Group group = LargestGroup(targets);
        // Three creatures make a group worth a skill; for an obstacle two are enough.
        if (group.size < (IsObstacle(skill) ? kGroupSize - 1 : kGroupSize)) continue;

        // A wall is for keeping attackers under the fortress's fire; further out it only stops his own.
        const bool bWall = CategoryOf(skill) == SkillCategory::Wall;
        if (bWall && DepthOf(group.centre) < kThreatDepth) continue;

        // More depth means nearer to his own base. For a group centred at depth 4, a wall or strip
        // is cast at 5.5: the wall then stands in the attackers' way, and the strip runs forward
        // through them. Other skills land on the centre itself.
        const bool bInFront = bWall || IsStrip(skill);
        m_hand.Play(index, Spot(group.centre.x, DepthOf(group.centre) + (bInFront ? kRunUp : 0)));
        return true;
    }
    return false;
}

// The unit with the fewest levels comes first, since the first level unlocks its ability.
bool ReferencePlayer::UpgradeIfRich() {
    // Both conditions must hold: enough mana, and enough cards placed since the last upgrade. Only
    // PlayIntended counts up, so skills do not bring an upgrade nearer.
    if (m_hand.Mana() < kRichMana || m_playsSinceUpgrade < kPlaysPerUpgrade) return false;
    std::vector<int> units =
        CardsWhere(m_hand, [this](int i) { return IsUnit(m_hand.Card(i)) && m_hand.CanUpgrade(i); });
    if (units.empty()) return false;
    const auto levelOf = [this](int index) { return m_hand.Card(index).nLevel; };
    // All units at the lowest level stay in the draw: with levels 1, 1 and 2, one of the first two
    // is picked at random.
    const int lowest = levelOf(std::ranges::min(units, {}, levelOf));
    std::erase_if(units, [&](int index) { return levelOf(index) > lowest; });
    m_hand.Upgrade(Random::Pick(units));
    m_playsSinceUpgrade = 0;
    return true;
}

void ReferencePlayer::Defend(const Vec3& attacker, bool bFlies) {
    const std::vector<int> answers = CardsWhere(m_hand, [&](int index) {
        const BattleCard& card = m_hand.Card(index);
        const bool bReaches = !bFlies || card.eAtkType != UnitAttackType::Near;
        // Leaves out cooling cards but does not ask whether the card can be played yet. One that
        // cannot is kept in mind, and PlayIntended does nothing until it can.
        return IsUnit(card) && card.nKey != kSunBear && bReaches && !m_hand.IsCooling(index);
    });
    // With no answer to a flier, what he would have played anyway at least draws its fire.
    if (answers.empty()) return Attack();
    // A card already in mind is kept if it answers this attacker, so he does not change his choice
    // on every turn. With none in mind the value is -1, which is no index, and a new one is
    // picked.
    if (std::ranges::count(answers, m_intended) == 0) m_intended = Random::Pick(answers);

    constexpr float kMeetingDistance = 2.5f;
    // An attacker at depth 4 is met at 6.5, on the way to the base.
    PlayIntended(attacker.x, DepthOf(attacker) + kMeetingDistance);
}

void ReferencePlayer::Attack() {
    // An attack begins at kRichMana and goes on below it until the intended card cannot be played;
    // then he saves up to kRichMana again. Without this gap between start and stop he would spend
    // each card as soon as he could.
    if (m_hand.Mana() >= kRichMana) m_bAttacking = true;
    if (!m_bAttacking) return;
    // Zero means that no lane is chosen. The choice then holds until the attack ends, so its cards
    // go down the same lane.
    if (m_lane == 0) m_lane = ChooseLane();
    if (m_intended < 0) {
        const auto ready =
            CardsWhere(m_hand, [this](int i) { return !IsSkill(m_hand.Card(i)) && !m_hand.IsCooling(i); });
        if (ready.empty()) return;
        m_intended = Random::Pick(ready);
    }
    if (m_hand.CanPlay(m_intended)) return PlayIntended(m_lane, Field::kTopPatch.minZ);
    // The intended card is not forgotten here, so it opens the next attack unless Defend replaces
    // it first.
    m_bAttacking = false;
    m_lane = 0;
}

float ReferencePlayer::ChooseLane() const {
    const EntityManager& entities = EntityManager::Instance();
    const bool bHoldsTop = entities.TowerTop->TeamType == Team();
    const bool bHoldsBottom = entities.TowerBot->TeamType == Team();
    // Holding just one of the two towers, he goes for the other. The top lane is the one at
    // positive x.
    if (bHoldsTop != bHoldsBottom) return bHoldsTop ? -Field::kLaneX : Field::kLaneX;

    // Otherwise the lane in which his side is further behind.
    int topLead = 0;
    // Adds up his lead at the top minus his lead at the bottom, in hit points. With 300 at the top
    // and 100 at the bottom against 500 and 0, that is 300 - 100 - 500 + 0 = -300: he is further
    // behind at the top and attacks there.
    for (const ETeam team : {Team(), OpponentOf(Team())}) {
        for (const auto& creature : CreaturesOf(team)) {
            const bool bForTop = (creature->GetPosition().x > 0) == (team == Team());
            topLead += bForTop ? creature->m_nHP : -creature->m_nHP;
        }
    }
    if (topLead == 0) return AnyLane();
    return topLead < 0 ? Field::kLaneX : -Field::kLaneX;
}

void ReferencePlayer::PlayIntended(float x, float depth) {
    if (!m_hand.CanPlay(m_intended)) return;
    constexpr float kShelter = 1.5f;
    // Whatever does not fight at close range is placed a little further back, behind the fighters.
    if (m_hand.Card(m_intended).eAtkType != UnitAttackType::Near) depth += kShelter;
    x = std::clamp(x + Random::Range(-0.5f, 0.5f), Field::kBasePatch.minX, Field::kBasePatch.maxX);

    Vec3 spot = Spot(x, std::min(depth, kDeepestSpot));
    // If the wanted spot is not open, the depth is moved into the home strip: 4 becomes 7.2, while
    // 8 stays 8. For a unit that strip must lie within the spawn area at every stage of the match,
    // or Hand::Play throws.
    if (!m_hand.IsSpawnArea(spot)) spot = Spot(x, std::clamp(depth, kHomeDepth, kDeepestSpot));
    // Clears the intention along with the play, so the next turn chooses a new card.
    m_hand.Play(std::exchange(m_intended, -1), spot);
    ++m_playsSinceUpgrade;
}

}  // namespace wl::balance

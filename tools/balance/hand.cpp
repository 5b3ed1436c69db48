#include "balance/hand.h"

#include <stdexcept>

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hand/battle_resource_gauge.h"
#include "content/scenes/battlefield/layout.h"
#include "core/common/com_type.h"
#include "core/player/ingame_state.h"
#include "engine/world/clock.h"

namespace wl::balance {
namespace {

bool Contains(const Field::Patch& patch, const Vec3& spot) {
    return spot.x >= patch.minX && spot.x <= patch.maxX && spot.z >= patch.minZ && spot.z <= patch.maxZ;
}

}  // namespace

Hand::Hand(SummonerController& summoner, const IngameState& state, const std::vector<int>& deck)
    : m_summoner(summoner), m_state(state), m_cards{BattleCard(ComType::FIXED_MINION_KEY)} {
    for (const int key : deck) m_cards.emplace_back(key);
    m_readyAt.resize(m_cards.size());
}

void Hand::Charge() {
    if (m_mana >= ComType::MAX_INGAME_RESOURCE) return;
    m_charge += Clock::Delta() * (m_state.HasStep(ETimeStep::ResDubble) ? 2.f : 1.f);
    if (m_charge < ComType::INGAME_RESOURCE_CHARGE_TIME) return;
    m_charge = 0;
    AddMana();
}

void Hand::AddExp(int exp) {
    m_exp += exp;
    if (m_exp < BattleResourceGauge::MAX_EXP_VALUE) return;
    m_exp -= BattleResourceGauge::MAX_EXP_VALUE;
    AddMana();
}

void Hand::AddMana() { m_mana = std::min(m_mana + 1, ComType::MAX_INGAME_RESOURCE); }

bool Hand::IsCooling(int index) const { return Clock::Time() < m_readyAt.at(index); }

bool Hand::CanUpgrade(int index) const {
    return Card(index).nUpgradeCost <= m_mana && Card(index).nLevel < Card(index).nMaxLevel;
}

bool Hand::IsSpawnArea(const Vec3& spot) const {
    const ETeam team = m_summoner->TeamType;
    const Vec3 asBlue = Field::ForSide(team, spot);
    const EntityManager& entities = EntityManager::Instance();
    return Contains(Field::kBasePatch, asBlue) ||
           (entities.TowerTop->TeamType == team && Contains(Field::kTopPatch, asBlue)) ||
           (entities.TowerBot->TeamType == team && Contains(Field::kBottomPatch, asBlue));
}

void Hand::Play(int index, const Vec3& spot) {
    const BattleCard& card = Card(index);
    if (!CanPlay(index) || (card.eCardType == EDeckCardType::Unit && !IsSpawnArea(spot))) {
        throw std::logic_error("the hand does not allow that play");
    }
    m_mana -= card.nCost;
    m_readyAt[index] = Clock::Time() + card.fCoolTime;
    if (card.eCardType == EDeckCardType::Minion) return SendMinions();
    m_summoner->SpawnCard(card.nKey, card.nLevel, spot);
}

void Hand::SendMinions() {
    const auto start = [this](EMinionDirect lane) {
        return EntityManager::Instance().GetWayPointList(m_summoner->TeamType, lane).at(0);
    };
    std::vector points{start(EMinionDirect::Top), start(EMinionDirect::Bottom)};
    if (m_state.HasStep(ETimeStep::OpenMiddle)) points.push_back(start(EMinionDirect::Middle));
    m_summoner->SpawnMinion(static_cast<int>(points.size()), Card(0).nLevel, points);
}

void Hand::Upgrade(int index) {
    if (!CanUpgrade(index)) throw std::logic_error("the hand does not allow that upgrade");
    BattleCard& card = m_cards[index];
    m_mana -= card.nUpgradeCost;
    ++card.nLevel;
    if (card.eCardType != EDeckCardType::Skill) m_summoner->UpgradeUnit(card.nKey, card.nLevel);
}

}  // namespace wl::balance

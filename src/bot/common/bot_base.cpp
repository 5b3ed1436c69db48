/*
 * Plays a summoner's cards through two routines that `StartPlaying` launches. `CoConditionProc`
 * scans the board every `AI_UPDATE_TIME` into the place counts and `mTowerCondition`, and
 * `CoAIProc` runs `CoCycle` after each `ThinkTime`. The choice of spots and skills reads those
 * stored results, so it can lag behind the field by one scan. `OnFrame` earns the cost points that
 * playing a card spends. `Join` must come before `StartPlaying`, because the routines use the
 * state it stores.
 */
#include "bot/common/bot_base.h"

#include <algorithm>

#include "battle/entity/summoner_controller.h"
#include "bot/common/placement_spots.h"
#include "core/player/ingame_state.h"
#include "core/tables/table_master_skill.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace wl {
namespace {

using ComType::AI_UPDATE_TIME;

constexpr float kStartDelay = 1;
constexpr int kWaveCount = 2;
constexpr float kWoundedShare = 0.7f;

bool HasWounded(const EntityList& units) {
    return std::ranges::any_of(units, [](EntityController* unit) {
        const float fMaxHP = unit->GetEntity()->GetStatValue(EEntityStat::HP);
        // 60 of 100 points is 0.6 and counts as wounded; 80 of 100 does not. The test for a
        // positive maximum avoids a division by zero.
        return fMaxHP > 0 && unit->m_nHP / fMaxHP < kWoundedShare;
    });
}

}  // namespace

// `None` stands both for a card that is no skill and for a skill without a table row.
SkillCategory CategoryOf(const BattleCard& card) {
    const auto row = TORVA::TBL::table_master_skill::Data::GetItem(card.nKey);
    return card.eCardType == EDeckCardType::Skill && row ? SkillCategory{row->_skill_category}
                                                         : SkillCategory::None;
}

// Life cycle

BotBase::BotBase() {
    // `StartPlaying` starts the routines by these names, so the strings must match.
    DeclareRoutine("CoAIProc", [this] { return CoAIProc(); });
    DeclareRoutine("CoConditionProc", [this] { return CoConditionProc(); });
}

void BotBase::Join(SummonerController& summoner, const IngameState& state) {
    botSummoner = summoner;
    // Kept as a plain pointer: the state must outlive the bot's use of it.
    m_GameState = &state;
}

void BotBase::StartPlaying() {
    m_StartFlag = true;
    StartRoutine("CoConditionProc");
    StartRoutine("CoAIProc");
}

ETeam BotBase::Team() const { return botSummoner->TeamType; }

bool BotBase::IsFinished() const { return m_GameState->HasStep(ETimeStep::Finished); }

Routine BotBase::CoAIProc() {
    co_await Seconds(kStartDelay);
    while (true) {
        co_await Seconds(ThinkTime());
        // Checked after the wait, so that a game that ended meanwhile gets no further cycle.
        if (IsFinished()) co_return;
        co_await CoCycle();
    }
}

Routine BotBase::CoConditionProc() {
    co_await Seconds(kStartDelay);
    while (true) {
        co_await Seconds(AI_UPDATE_TIME);
        if (IsFinished()) co_return;
        // All three results come from one board, and `OnScanned` runs only once they are stored.
        const BotBoard board = Board();
        mIPlaceCount = board.CrowdInIPlace(BigCount);
        mYPlaceCount = board.CrowdInYPlace(BigCount);
        mTowerCondition = board.Towers();
        OnScanned();
    }
}

Routine BotBase::CoTimedStep(double& fStamp, float fPeriod, std::function<void()> act) {
    // Decided before the wait. A step that is not due still takes one `AI_UPDATE_TIME`, so a loop
    // of such steps always lets time pass. `fStamp` is held by reference and must outlive the
    // routine.
    const bool bDue = Clock::Time() - fStamp >= fPeriod;
    co_await Seconds(AI_UPDATE_TIME);
    if (!bDue) co_return;
    act();
    fStamp = Clock::Time();
    co_await Seconds(AI_UPDATE_TIME);
}

// Cost points

void BotBase::OnFrame() {
    // The summoner goes with the room, which can close before the scene does.
    if (!botSummoner) return StopGame();
    // At the maximum the charge stands still and resumes from where it was once a point is spent.
    if (!m_StartFlag || m_nCost >= ComType::MAX_INGAME_RESOURCE) return;
    if (m_GameState->HasStep(ETimeStep::ResDubble)) m_fMultiplyTime = DoubledSpeed();
    m_fTime += Clock::Delta() * m_fMultiplyTime;
    if (m_fTime < ComType::INGAME_RESOURCE_CHARGE_TIME) return;
    // Starts again from zero, so a frame earns at most one point here, however long it was.
    m_fTime = 0;
    AddCost();
}

void BotBase::AddCost() { m_nCost = std::min(m_nCost + 1, ComType::MAX_INGAME_RESOURCE); }

void BotBase::AddExp(int nAddValue) {
    m_nExp += nAddValue;
    if (m_nExp < MAX_EXP_VALUE) return;
    // Reaching the maximum is worth one cost point, and any surplus is dropped.
    m_nExp = 0;
    AddCost();
}

// The deck

void BotBase::AddCards(const std::vector<int>& keys) {
    for (const int nKey : keys) cards.emplace_back(nKey);
}

// Returns positions in `cards`, not card keys, in deck order.
std::vector<int> BotBase::CardsWhere(const std::function<bool(const BattleCard&)>& accepts) const {
    std::vector<int> indices;
    for (int idx = 0; idx < std::ssize(cards); ++idx) {
        if (accepts(cards[idx])) indices.push_back(idx);
    }
    return indices;
}

// Stores positions in the deck, so it has to run after `AddCards`.
void BotBase::ListSkills() {
    const auto of = [this](SkillCategory category) {
        return CardsWhere([category](const BattleCard& card) { return CategoryOf(card) == category; });
    };
    mSkillAttack = of(SkillCategory::Attack);
    mSkillHill = of(SkillCategory::Heal);
    mSkillBuff = of(SkillCategory::Buff);
    mSkillWall = of(SkillCategory::Wall);
}

// Returns 0 when the deck has no unit, which is also the position of the first card.
int BotBase::GetRandomUnitDeck() const {
    const std::vector<int> units = CardsWhere(IsUnit);
    return units.empty() ? 0 : Random::Pick(units);
}

int BotBase::GetAvailMaxUnitDeck() const {
    const auto units =
        CardsWhere([this](const BattleCard& card) { return IsUnit(card) && card.nCost <= m_nCost; });
    // Among equally dear units the first in the deck wins.
    return units.empty() ? 0 : std::ranges::max(units, {}, [this](int idx) { return cards[idx].nCost; });
}

int BotBase::GetAvailMinUnitDeck() const {
    auto units = CardsWhere([this](const BattleCard& card) { return IsUnit(card) && card.nCost <= m_nCost; });
    // Card 0 is left out, so here a result of 0 means only that no other unit is affordable.
    std::erase(units, 0);
    return units.empty() ? 0 : std::ranges::min(units, {}, [this](int idx) { return cards[idx].nCost; });
}

void BotBase::Upgrade(int idx) {
    BattleCard& card = cards.at(idx);
    // The level rises before the call: a card at level 2 sends 3 and stays at 3. The cost is not
    // checked here, so the caller must have done that.
    botSummoner->UpgradeUnit(card.nKey, ++card.nLevel);
    UseCost(card.nUpgradeCost);
}

// Saving up

int BotBase::SaveIfTooDear(int idx) {
    if (!CheckCost(idx)) {
        mWaitCondition = AI_WAIT_CONDITION::AI_WAIT;
        nWaitIdx = idx;
    }
    // The same index comes back whether or not the card was saved. `PlayCard` and `UseSkill` check
    // the cost again, so passing it on cannot play the card too early.
    return idx;
}

// Returns true whenever a card was being saved, even if it is still too dear.
bool BotBase::PlaySavedCard() {
    if (mWaitCondition != AI_WAIT_CONDITION::AI_WAIT) return false;
    if (CheckCost(nWaitIdx)) {
        cards[nWaitIdx].eCardType == EDeckCardType::Skill ? UseSkill(nWaitIdx) : PlayCard(nWaitIdx);
        // The saving ends here even if `UseSkill` found nothing to cast on.
        mWaitCondition = AI_WAIT_CONDITION::AI_NONE;
        nWaitIdx = 0;
    }
    return true;
}

// Units and minions

void BotBase::PlayCard(int idx) {
    if (CheckCost(idx)) IsMinion(cards[idx]) ? SendMinionWave(idx) : SpawnUnit(idx);
}

void BotBase::SpawnUnit(int idx) {
    if (CheckCost(idx)) PlaceAt(idx, ChooseSpot());
}

void BotBase::PlaceAt(int idx, const Vec3& vPos) {
    botSummoner->SpawnCard(cards[idx].nKey, cards[idx].nLevel, vPos);
    UseCost(cards[idx].nCost);
}

Vec3 BotBase::ChooseSpot() const {
    using enum AI_TOWER_CONDITION;
    const bool bBlue = Team() == ETeam::Blue;
    switch (IsEnemyCrowded(mIPlaceCount) ? AI_TN_BN : mTowerCondition) {
        case AI_TI_BN:
        case AI_TI_BY:
        case AI_TI_BI:
            return bBlue ? GetBlueTop() : GetRedTop();
        case AI_TN_BI:
        case AI_TY_BI:
            return bBlue ? GetBlueBottom() : GetRedBottom();
        default:
            break;
    }
    if (Random::Range(0, 2) == 1) return bBlue ? GetBlueBaseTop() : GetRedBaseTop();
    return bBlue ? GetBlueBaseBottom() : GetRedBaseBottom();
}

void BotBase::SendMinionWave(int idx) {
    const std::vector<Vec3> points =
        EntityManager::Instance().GetMinionStarts(Team(), m_GameState->HasStep(ETimeStep::OpenMiddle));
    // Leaves before the cost is spent when there is nowhere to start.
    if (points.empty()) return;
    UseCost(cards[idx].nCost);
    botSummoner->SpawnMinion(kWaveCount, cards[idx].nLevel, points);
}

Routine BotBase::CoPutDownUnit() {
    const int idx = GetRandomUnitDeck();
    // The card is picked once and then waited for, at least one `AI_UPDATE_TIME`. If the game ends
    // first, nothing is spent.
    do {
        co_await Seconds(AI_UPDATE_TIME);
        if (IsFinished()) co_return;
    } while (!CheckCost(idx));

    if (IsMinion(cards[idx])) co_return SendMinionWave(idx);
    PlaceAt(idx, Team() == ETeam::Blue ? GetBlueBaseBottom() : GetRedBaseBottom());
}

// Skills

bool BotBase::CastOn(int idx, const EntityList& targets) {
    // Does not charge anything; the result tells `UseSkill` whether to pay.
    if (targets.empty()) return false;
    botSummoner->SpawnCard(cards.at(idx).nKey, cards[idx].nLevel, Random::Pick(targets)->GetPosition());
    return true;
}

void BotBase::UseSkill(int idx) {
    if (!CheckCost(idx)) return;
    const BotBoard board = Board();
    const SkillCategory category = CategoryOf(cards[idx]);
    const bool bPressed = IsEnemyCrowded(mIPlaceCount);
    const bool bMassing = IsEnemyCrowded(mYPlaceCount);
    if (!bPressed && !bMassing) return;

    EntityList targets;
    if (category == SkillCategory::Attack) {
        targets = bPressed ? board.GetYUnitsIPlace() : board.GetYUnitsYPlace();
    } else if (category == SkillCategory::Heal || category == SkillCategory::Buff) {
        targets = bMassing ? board.GetIUnitsYPlace() : board.GetIUnitsIPlace();
    }
    if (CastOn(idx, targets)) UseCost(cards[idx].nCost);
}

int BotBase::PickSkill(const std::vector<int>& skills) {
    if (skills.empty()) return -1;
    const int idx = Random::Pick(skills);
    if (CheckCost(idx)) return idx;
    // Saves only for a skill that is well out of reach. If `SkillWaitCost` were 2, a bot with 3
    // points would save for a cost of 5 but pass over a cost of 4.
    if (cards[idx].nCost >= m_nCost + SkillWaitCost) SaveIfTooDear(idx);
    return -1;
}

int BotBase::CheckAttackSkill() {
    return IsEnemyCrowded(mIPlaceCount) && Board().GetIUnitCount() > 0 ? PickSkill(mSkillAttack) : -1;
}

int BotBase::CheckHillSkill() {
    if (!IsBotCrowded(mIPlaceCount) && !IsBotCrowded(mYPlaceCount)) return -1;
    const BotBoard board = Board();
    // Units in either place will do, but a heal is considered only if one of them is below
    // `kWoundedShare`.
    return HasWounded(board.GetIUnitsIPlace()) || HasWounded(board.GetIUnitsYPlace()) ? PickSkill(mSkillHill)
                                                                                      : -1;
}

int BotBase::CheckBuffSkill() {
    return IsBotCrowded(mIPlaceCount) || IsBotCrowded(mYPlaceCount) ? PickSkill(mSkillBuff) : -1;
}

// Attack comes before heal, and heal before buff; -1 means there is nothing to cast now. A check
// that returns -1 may still have put a card in `nWaitIdx` through `PickSkill`.
int BotBase::CheckSkill() {
    int idx = CheckAttackSkill();
    if (idx < 0) idx = CheckHillSkill();
    if (idx < 0) idx = CheckBuffSkill();
    return idx;
}

}  // namespace wl

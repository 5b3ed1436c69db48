#pragma once

#include <functional>
#include <vector>

#include "battle_scene/hand/battle_card.h"
#include "bot/common/bot_board.h"
#include "core/common/com_type.h"
#include "engine/world/component.h"

namespace wl {

struct IngameState;

enum class AI_WAIT_CONDITION { AI_NONE, AI_WAIT };

/// A skill's `_skill_category`.
enum class SkillCategory { None, Attack, Heal, Buff, Wall };
SkillCategory CategoryOf(const BattleCard& card);

inline bool IsMinion(const BattleCard& card) { return card.eCardType == EDeckCardType::Minion; }
inline bool IsUnit(const BattleCard& card) { return card.eCardType == EDeckCardType::Unit; }

/// What every bot has: cost points, a scan of the board, and the ways to play a card. A bot acts on the
/// match only through its own summoner, as a person does; a subclass supplies its deck and its decisions.
/// Cards are addressed by their index in `cards`.
class BotBase : public Component {
public:
    static constexpr int MAX_EXP_VALUE = 100;

    BotBase();

    /// Comes before the start. The state is the scene's, which outlives the bot.
    void Join(SummonerController& summoner, const IngameState& state);
    void StopGame() { StopAllRoutines(); }

    /// Kill experience: every hundred gives one cost point, and the rest is dropped.
    void AddExp(int nAddValue);
    void AddCost();
    void UseCost(int nCost) { m_nCost -= nCost; }
    bool CheckCost(int idx) const { return m_nCost >= cards.at(idx).nCost; }

    /// Places the card, if it is affordable: forward where the bot holds a tower, by the base otherwise
    /// and when the enemy presses.
    void SpawnUnit(int idx);
    /// Casts the card, if it is affordable, where the enemy has a crowd: on them or on its own units.
    void UseSkill(int idx);

    // The skill picks give a card to cast, or -1; they save up for one that is too dear.
    int CheckAttackSkill();
    int CheckHillSkill();
    int CheckBuffSkill();
    int CheckSkill();

    /// Any unit card; 0 when there is none.
    virtual int GetRandomUnitDeck() const;
    /// The dearest affordable unit card, and the cheapest from index 1 on; 0 when there is none.
    int GetAvailMaxUnitDeck() const;
    int GetAvailMinUnitDeck() const;

    /// Draws a card and plays it by the base as soon as it is affordable.
    Routine CoPutDownUnit();

    Ref<SummonerController> botSummoner;
    std::vector<BattleCard> cards;
    int m_nCost = 5;  ///< An upgrade may take it below 0.

protected:
    static constexpr float kUpgradePeriod = 15;

    /// One round of decisions.
    virtual Routine CoCycle() = 0;
    virtual float ThinkTime() const { return ComType::AI_UPDATE_TIME; }
    /// How fast the points come once the match has doubled the resource.
    virtual float DoubledSpeed() const { return 2; }
    virtual BotBoard Board() const { return {Team(), BotBoard::Summoners::Counted}; }
    virtual void OnScanned() {}

    /// Starts the points, the scan and the decisions.
    void StartPlaying();
    void AddCards(const std::vector<int>& keys);
    /// Fills the four skill lists from the deck.
    void ListSkills();
    std::vector<int> CardsWhere(const std::function<bool(const BattleCard&)>& accepts) const;

    /// Saves up for the card unless it is affordable. Gives the index back.
    int SaveIfTooDear(int idx);
    /// While a card is saved up for, a cycle does only this. False when none is.
    bool PlaySavedCard();
    /// If it is affordable: the minion card as a wave, any other on a spot.
    void PlayCard(int idx);
    /// On a random member of the group, at no cost. False when the group is empty.
    bool CastOn(int idx, const EntityList& targets);
    /// Raises the card by a level and pays for it, points or no points.
    void Upgrade(int idx);
    /// Acts if `fPeriod` has passed since `fStamp`. Takes one tick, or two when it acts.
    Routine CoTimedStep(double& fStamp, float fPeriod, std::function<void()> act);

    ETeam Team() const;

    std::vector<int> mSkillAttack;
    std::vector<int> mSkillHill;
    std::vector<int> mSkillBuff;
    std::vector<int> mSkillWall;
    float m_fMultiplyTime = 1;
    int BigCount = 3;  ///< So many of a side in one half are a crowd.
    double UnitUpgradeTime = 0;
    AI_TOWER_CONDITION mTowerCondition = AI_TOWER_CONDITION::AI_TN_BN;
    AI_PLACE_UNIT_COUNT_CONDITION mIPlaceCount = AI_PLACE_UNIT_COUNT_CONDITION::AI_ISMALL_YSMALL;
    AI_PLACE_UNIT_COUNT_CONDITION mYPlaceCount = AI_PLACE_UNIT_COUNT_CONDITION::AI_ISMALL_YSMALL;

private:
    void OnFrame() override;
    Routine CoAIProc();
    Routine CoConditionProc();

    bool IsFinished() const;
    Vec3 ChooseSpot() const;
    void PlaceAt(int idx, const Vec3& vPos);
    void SendMinionWave(int idx);
    int PickSkill(const std::vector<int>& skills);

    const IngameState* m_GameState = nullptr;
    bool m_StartFlag = false;
    float m_fTime = 0;
    int m_nExp = 0;
    int SkillWaitCost = 1;
    AI_WAIT_CONDITION mWaitCondition = AI_WAIT_CONDITION::AI_NONE;
    int nWaitIdx = 0;
};

}  // namespace wl

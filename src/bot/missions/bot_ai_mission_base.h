#pragma once

#include "bot/common/bot_base.h"

namespace wl {

/// What sets one mission's opponent apart. Card 0 is the minion card; the mission's row names the rest.
struct MissionScript {
    enum class Opening { None, UpgradeBelowMaximum, Upgrade };
    enum class Upgrades { None, MinionCard, FirstCard, InTurn };

    int deckKeys = 0;                    ///< How many of the row's cards it takes.
    std::vector<int> picks;              ///< The cards that it plays, over and over.
    Opening opening = Opening::None;     ///< What its first cycle does to card 1.
    Upgrades upgrades = Upgrades::None;  ///< Which card it raises every fifteen seconds.
};

/// Base of the fifteen mission opponents, which play Red. The mission's level sets how fast their
/// points come.
class BotAIMissionBase : public BotBase {
public:
    /// Does nothing when the chosen mission has no row.
    virtual void StartGame();

    /// The next card of the script, saved up for when it is too dear.
    int CheckUnit() { return SaveIfTooDear(Pick()); }

protected:
    using Opening = MissionScript::Opening;
    using Upgrades = MissionScript::Upgrades;

    explicit BotAIMissionBase(MissionScript script) : m_script(std::move(script)) {}

    virtual int Pick();
    /// Runs ahead of each pick.
    virtual Routine CoCast() { co_return; }

    Routine CoCycle() override;
    BotBoard Board() const override { return {Team(), BotBoard::Summoners::MostlyLeftOut}; }

    bool firstFlag = true;  ///< The opening is still to come.

private:
    float ThinkTime() const override { return m_ThinkTime; }
    float DoubledSpeed() const override;

    bool HasKnownLevel() const { return Level >= 1 && Level <= 3; }
    void UpgradeBelowMaximum(int idx);
    Routine CheckUpgrade();
    int NextUpgrade();

    MissionScript m_script;
    int Level = 1;
    float m_ThinkTime = 1;
    std::size_t nIdx = 0;  ///< The place in the script's picks.
    int nUpIdx = 1;
};

/// A mission opponent that also casts skills, at no cost, every so many seconds.
class BotAIMissionCaster : public BotAIMissionBase {
protected:
    BotAIMissionCaster(MissionScript script, float fSkillPeriod)
        : BotAIMissionBase(std::move(script)), m_fSkillPeriod(fSkillPeriod) {}

    /// Casts at most one card with `CastOn`.
    virtual void Cast() = 0;

    // Groups to cast on; empty when none is large enough. Each prefers the half that is under attack.
    EntityList EnemyGroup(int nSize) const;
    EntityList OwnGroup(int nSize) const;
    static EntityList OwnUnits(int nTableKey);

private:
    Routine CoCast() override { return CheckSkill(); }
    Routine CheckSkill();

    float m_fSkillPeriod;
    double SkillTime = 0;
};

}  // namespace wl

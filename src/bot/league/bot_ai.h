#pragma once

#include "bot/common/bot_base.h"

namespace wl {

/// The opponent when no person joins. The player's league sets how strong it is.
class BotAI : public BotBase {
public:
    /// Plays the minion card and these.
    void StartGame(const std::vector<int>& keys);

    /// The pause between two cycles against a player of that league.
    static float ThinkTimeFor(int nLeagueKey);

    int CheckUnit() { return SaveIfTooDear(GetRandomUnitDeck()); }
    int GetRandomUnitDeck() const override;
    /// A card that the league lets the bot raise; -1 when there is none.
    int GetRandomUpgradeUnitDeck() const;

    float mThinkTime = 0.1f;

private:
    Routine CoCycle() override;
    float ThinkTime() const override { return mThinkTime; }
    float DoubledSpeed() const override;

    Routine CheckUpgrade();
    Routine CheckSkill();
    void CastFreeSkill();

    double SkillTime = 0;
};

}  // namespace wl

#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Keeps a sun bear on the field with two ranged units behind it, and spends the rest on its third card.
class BotAIMission15 : public BotAIMissionCaster {
public:
    BotAIMission15() : BotAIMissionCaster({.deckKeys = 5, .upgrades = Upgrades::FirstCard}, kSkillPeriod) {}

private:
    static constexpr float kSkillPeriod = 11;
    static constexpr int kSunBear = 1004;
    static constexpr int kRangedUnit = 1013;

    int Pick() override {
        if (OwnUnits(kSunBear).empty()) return 1;
        return OwnUnits(kRangedUnit).size() >= 2 ? 3 : 2;
    }

    void Cast() override {
        if (!CastOn(5, EnemyGroup(3))) CastOn(4, OwnUnits(kSunBear));
    }
};

}  // namespace wl

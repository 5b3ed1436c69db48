#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Strikes crowds, and otherwise looks after its sturdiest units.
class BotAIMission14 : public BotAIMissionCaster {
public:
    BotAIMission14()
        : BotAIMissionCaster({.deckKeys = 4, .picks = {1, 2}, .upgrades = Upgrades::FirstCard},
                             kSkillPeriod) {}

private:
    static constexpr float kSkillPeriod = 12;
    static constexpr int kSturdyUnit = 1001;

    void Cast() override {
        if (!CastOn(4, EnemyGroup(3))) CastOn(3, OwnUnits(kSturdyUnit));
    }
};

}  // namespace wl

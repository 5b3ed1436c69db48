#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Helps its own crowd when it has one, and strikes the enemy otherwise.
class BotAIMission13 : public BotAIMissionCaster {
public:
    BotAIMission13()
        : BotAIMissionCaster({.deckKeys = 4,
                              .picks = {1, 2, 2},
                              .opening = Opening::Upgrade,
                              .upgrades = Upgrades::FirstCard},
                             kSkillPeriod) {}

private:
    static constexpr float kSkillPeriod = 11;

    void Cast() override {
        if (!CastOn(4, OwnGroup(3))) CastOn(3, EnemyGroup(2));
    }
};

}  // namespace wl

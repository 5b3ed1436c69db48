#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// A raised leader with three followers, and a skill against any two enemies.
class BotAIMission11 : public BotAIMissionCaster {
public:
    BotAIMission11()
        : BotAIMissionCaster({.deckKeys = 3, .picks = {1, 2, 2, 2}, .opening = Opening::Upgrade},
                             kSkillPeriod) {}

private:
    static constexpr float kSkillPeriod = 15;

    void Cast() override { CastOn(3, EnemyGroup(2)); }
};

}  // namespace wl

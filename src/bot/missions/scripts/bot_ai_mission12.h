#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// A raised leader with two followers, and a frequent skill against crowds.
class BotAIMission12 : public BotAIMissionCaster {
public:
    BotAIMission12()
        : BotAIMissionCaster({.deckKeys = 3, .picks = {1, 2, 2}, .opening = Opening::Upgrade}, kSkillPeriod) {
    }

private:
    static constexpr float kSkillPeriod = 11;

    void Cast() override { CastOn(3, EnemyGroup(3)); }
};

}  // namespace wl

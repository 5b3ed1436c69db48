#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Saves up ten points, opens with its card twice over, and goes on with it.
class BotAIMission06 : public BotAIMissionBase {
public:
    BotAIMission06() : BotAIMissionBase({.deckKeys = 1, .picks = {1}, .upgrades = Upgrades::InTurn}) {}

private:
    Routine CoCycle() override {
        if (firstFlag) {
            if (m_nCost < ComType::MAX_INGAME_RESOURCE) co_return;
            firstFlag = false;
            SpawnUnit(1);
            co_await Seconds(1);
            SpawnUnit(1);
        }
        co_await BotAIMissionBase::CoCycle();
    }
};

}  // namespace wl

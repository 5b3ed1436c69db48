#pragma once

#include "bot/tutorial/bot_ai_tuto.h"

namespace wl {

/// A trial variant of the tutorial's bot: it never upgrades, picks units by cost and logs what it sees.
class BotAIAction : public BotAITuto {
public:
    BotAIAction() { BigCount = 4; }

    void StartGame(const std::vector<int>& keys);
    /// The cheapest unit while the enemy presses, else the dearest.
    int CheckUnit() override;
    void CheckUpgrade() {}

private:
    Routine CoCycle() override;
    void OnScanned() override;
};

}  // namespace wl

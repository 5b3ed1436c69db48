#pragma once

#include "bot/common/bot_base.h"

namespace wl {

/// The tutorial's opponent. It pays for all that it does, but for the one cast that the lesson asks for.
class BotAITuto : public BotBase {
public:
    void SetDeck(const std::vector<int>& keys);
    void StartGame() { StartPlaying(); }

    /// Casts the card, at no cost, on the player's sun bear if there is one. Works before the start too.
    void UseSkillTuto(int idx);

    virtual int CheckUnit() { return SaveIfTooDear(GetRandomUnitDeck()); }

protected:
    Routine CoCycle() override;
    /// A pick of card 0 also stands for "none", and is drawn again.
    void PlayUnitPick(int idx) { PlayCard(idx == 0 ? GetRandomUnitDeck() : idx); }

private:
    Routine CheckUpgrade();
};

}  // namespace wl

/*
 * Plays at most one card a cycle, with a saved card first, then a skill, then a unit, and logs
 * each choice along with the scan it rests on.
 */
#include "bot/prototypes/bot_ai_action.h"

#include "base/enum_names.h"
#include "engine/world/log.h"

namespace wl {

void BotAIAction::StartGame(const std::vector<int>& keys) {
    SetDeck(keys);
    StartPlaying();
}

int BotAIAction::CheckUnit() {
    return IsEnemyCrowded(mIPlaceCount) ? GetAvailMinUnitDeck() : SaveIfTooDear(GetAvailMaxUnitDeck());
}

Routine BotAIAction::CoCycle() {
    if (PlaySavedCard()) co_return;
    const int nSkill = CheckSkill();
    Log::Info("skillIdx = {}", nSkill);
    // Index 0 is a valid card, so only a negative pick lets the unit have its turn.
    if (nSkill >= 0) co_return UseSkill(nSkill);

    const int nUnit = CheckUnit();
    Log::Info("unitIdx = {}", nUnit);
    PlayUnitPick(nUnit);
}

void BotAIAction::OnScanned() {
    Log::Info("mIPlaceCount{}", EnumName(mIPlaceCount));
    Log::Info("mYPlaceCount{}", EnumName(mYPlaceCount));
    Log::Info("{}", EnumName(mTowerCondition));
}

}  // namespace wl

#include "bot/tutorial/bot_ai_tuto.h"

#include <algorithm>

#include "battle/units/malaym_controller.h"
#include "engine/world/clock.h"

namespace wl {

void BotAITuto::SetDeck(const std::vector<int>& keys) {
    cards.clear();
    AddCards(keys);
    ListSkills();
}

void BotAITuto::UseSkillTuto(int idx) {
    const EntityList& blue = EntityManager::Instance().GetControllerList(ETeam::Blue);
    const auto bear =
        std::ranges::find_if(blue, [](const auto& entity) { return entity.template As<MalaymController>(); });
    if (bear != blue.end()) CastOn(idx, {*bear});
}

Routine BotAITuto::CoCycle() {
    if (PlaySavedCard()) co_return;
    if (const int idx = CheckSkill(); idx >= 0) co_return UseSkill(idx);
    co_await CheckUpgrade();
    PlayUnitPick(CheckUnit());
}

// Raises each unit card once, one in every period, and holds up the cycle until it can pay.
Routine BotAITuto::CheckUpgrade() {
    if (Clock::Time() - UnitUpgradeTime >= kUpgradePeriod) {
        // A price above the most points there can be would hold the bot up for good.
        const std::vector<int> choices = CardsWhere([](const BattleCard& card) {
            return IsUnit(card) && card.nLevel == 0 && card.nMaxLevel > 0 &&
                   card.nUpgradeCost <= ComType::MAX_INGAME_RESOURCE;
        });
        const auto isAffordable = [this](int idx) { return cards[idx].nUpgradeCost <= m_nCost; };
        do {
            co_await Seconds(ComType::AI_UPDATE_TIME);
        } while (!choices.empty() && std::ranges::none_of(choices, isAffordable));

        if (!choices.empty()) Upgrade(*std::ranges::find_if(choices, isAffordable));
        UnitUpgradeTime = Clock::Time();
    }
    co_await NextFrame();
}

}  // namespace wl

/*
 * Plays matches through a Player's taps and reads their state back. The starting functions tap
 * from the lobby and wait for the battle's widgets; the card and field functions build on widget
 * paths and projected ground points. What the screen does not show comes from the driver's battle
 * command, which is asked anew at each call, so a returned list is a snapshot that goes stale as
 * soon as time passes.
 */
#include "support/match_play.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/scenes/battlefield/layout.h"
#include "core/common/com_type.h"

namespace wl {

void SeekMatch(Player& player) {
    player.Tap("OnClickReadyMatch");
    player.WaitFor("PageMatching");
}

void StartBotMatch(Player& player) {
    SeekMatch(player);
    player.WaitFor("UIBattleMain");
}

void StartMatchBetween(Player& first, Player& second) {
    SeekMatch(first);
    // The head start lets the first player make the room before the second looks for one.
    first.Wait(1);
    SeekMatch(second);
    WaitTogether(first, second, [&] { return first.Sees("UIBattleMain") && second.Sees("UIBattleMain"); });
}

void WaitTogether(Player& first, Player& second, const std::function<bool()>& condition, double limit) {
    first.WaitUntil(
        [&] {
            // WaitUntil steps the first player between checks, so stepping the second inside the
            // check moves both on by a tenth of a second per turn. The limit counts the first
            // one's time.
            second.Wait(0.1);
            return condition();
        },
        limit);
}

std::string CardPart(int place, std::string_view widget) { return fmt::format("Place{}/{}", place, widget); }

bool CanPlay(Player& player, int place) { return player.Sees(CardPart(place, "OnClickSlot")); }

void PickCard(Player& player, int place) { player.Tap(CardPart(place, "OnClickSlot")); }

void TapField(Player& player, float x, float z) { player.TapAt(player.Project({x, Field::kGroundY, z})); }

int ShownMana(Player& player) { return static_cast<int>(player.FindAll("m_CostGauge/Pip").size()); }

void PlayUnitsUntil(Player& player, const std::function<bool()>& isOver) {
    // At two seconds a round this gives up after 320 seconds, even if isOver never holds.
    constexpr int kRoundsInAMatch = 160;
    for (int round = 0; round < kRoundsInAMatch && !isOver(); ++round) {
        if (const auto cards = player.FindAll("BattleSlotUnit/OnClickSlot"); !cards.empty()) {
            // Goes round the cards that can be paid for now: with three of them, round 4 taps the
            // one at index 1.
            player.TapAt(cards[round % cards.size()].center);
            TapField(player, -3, 8);
        }
        player.Wait(2);
    }
}

std::vector<SeenEntity> EntitiesOn(Player& player) {
    std::vector<SeenEntity> entities;
    const auto battle = player.Ask("battle");
    for (const auto& entity : battle["entities"]) {
        const std::array<float, 3> at = entity["position"];
        entities.push_back({entity["class"], entity["key"], entity["team"], entity["level"], entity["hp"],
                            Vec3(at[0], at[1], at[2])});
    }
    return entities;
}

std::vector<SeenEntity> CreaturesOf(Player& player, ETeam team) {
    constexpr int kFirstBuildingKey = 5301;
    auto entities = EntitiesOn(player);
    std::erase_if(entities, [&](const SeenEntity& entity) {
        // Keys from 5301 up are buildings, and entities with key 0 are left out as well.
        return entity.team != team || entity.key == 0 || entity.key >= kFirstBuildingKey;
    });
    return entities;
}

float PlayTime(Player& player) { return player.Ask("battle")["time"]; }

bool IsDecided(Player& player) {
    constexpr int kBaseKey = 5302;
    const auto battle = player.Ask("battle");
    if (battle["time"].get<float>() >= ComType::GAME_STEP_FINISH) return true;
    int standing = 0;
    // Adds one for each base with hit points left: bases at 0 and 1200 give 1, which is below 2,
    // so the match is decided.
    for (const auto& entity : battle["entities"]) standing += entity["key"] == kBaseKey && entity["hp"] > 0;
    return standing < 2;
}

}  // namespace wl

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/team.h"
#include "support/player.h"

/// Playing a match by taps. Cards are named by their place in the hand, the minion card being 0.
namespace wl {

/// From the lobby to the matching page.
void SeekMatch(Player& player);
/// From the lobby until the hand is dealt, when nobody else is looking for a match.
void StartBotMatch(Player& player);
/// The same for two players; the first makes the room, and is Blue and the master.
void StartMatchBetween(Player& first, Player& second);
/// Steps the two in turn until the condition holds.
void WaitTogether(Player& first, Player& second, const std::function<bool()>& condition, double limit = 30);

/// The path of a widget of that card: `CardPart(1, "OnClickLevelUp")`.
std::string CardPart(int place, std::string_view widget);
bool CanPlay(Player& player, int place);
void PickCard(Player& player, int place);
void TapField(Player& player, float x, float z);
int ShownMana(Player& player);
/// Plays Blue as a beginner would: every other second, a unit that it can pay for, by its base on one lane.
void PlayUnitsUntil(Player& player, const std::function<bool()>& isOver);

struct SeenEntity {
    std::string kind;  ///< Its class.
    int key;
    ETeam team;
    int level;
    int hp;
    Vec3 position;
};
std::vector<SeenEntity> EntitiesOn(Player& player);
/// A side's units and minions.
std::vector<SeenEntity> CreaturesOf(Player& player, ETeam team);
float PlayTime(Player& player);
/// Whether a base has fallen or the time is up: from then on the match takes no plays.
bool IsDecided(Player& player);

}  // namespace wl

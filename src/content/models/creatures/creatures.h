#pragma once

#include <string_view>
#include <vector>

namespace wl {

struct CreatureDef;

extern const CreatureDef kAntelope;
extern const CreatureDef kBat;
extern const CreatureDef kBee;
extern const CreatureDef kCondor;
extern const CreatureDef kCrocodile;
extern const CreatureDef kDragonfly;
extern const CreatureDef kDraken;
extern const CreatureDef kFrog;
extern const CreatureDef kHatchling;
extern const CreatureDef kMonitor;
extern const CreatureDef kOrangutan;
extern const CreatureDef kPangolin;
extern const CreatureDef kPhoenix;
extern const CreatureDef kScorpion;
extern const CreatureDef kSloth;
extern const CreatureDef kSquirrel;
extern const CreatureDef kSunBear;
extern const CreatureDef kSylvan;
extern const CreatureDef kTermite;
extern const CreatureDef kTiger;
extern const CreatureDef kTortoise;
extern const CreatureDef kTurtle;
extern const CreatureDef kWizard;

/// Every creature above, in the order of their rows in the unit table.
std::vector<const CreatureDef*> AllCreatures();
/// By its name, such as "sloth". Null when there is none.
const CreatureDef* FindCreature(std::string_view name);

/// Names each creature's card picture "Card_KEY", and a dimmed one "Card_KEY_D", after its row's key.
void RegisterCreatureCards();

}  // namespace wl

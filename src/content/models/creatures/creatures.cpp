/*
 * Ties each creature definition to an integer key in one table and serves the rest from it: the
 * full list, the lookup by name and the card pictures. The table holds pointers, so a definition
 * is read when a function here or a painting callback runs. Registration hands over callbacks that
 * paint a picture, not finished textures.
 */
#include "content/models/creatures/creatures.h"

#include "content/models/kit/card_picture.h"
#include "content/models/kit/creature.h"
#include "content/ui/theme/card_face.h"
#include "core/common/com_type.h"

namespace wl {
namespace {

// Keys go into the picture names as they stand: 1001 gives "Card_1001" and "Card_1001_D".
constexpr struct {
    int key;
    const CreatureDef* def;
} kRoster[] = {
    {1001, &kSloth},     {1002, &kSylvan},    {1003, &kDraken},   {1004, &kSunBear},   {1005, &kPangolin},
    {1006, &kDragonfly}, {1007, &kCrocodile}, {1008, &kTiger},    {1009, &kCondor},    {1010, &kWizard},
    {1011, &kBat},       {1012, &kAntelope},  {1013, &kScorpion}, {1014, &kOrangutan}, {1015, &kTurtle},
    {1016, &kMonitor},   {1017, &kBee},       {1018, &kPhoenix},  {1019, &kTermite},   {1020, &kTortoise},
    {2001, &kHatchling}, {5001, &kSquirrel},  {5002, &kFrog},
};

}  // namespace

std::vector<const CreatureDef*> AllCreatures() {
    std::vector<const CreatureDef*> creatures;
    for (const auto& entry : kRoster) creatures.push_back(entry.def);
    return creatures;
}

const CreatureDef* FindCreature(std::string_view name) {
    for (const auto& entry : kRoster) {
        if (entry.def->name == name) return entry.def;
    }
    return nullptr;
}

void RegisterCreatureCards() {
    for (const auto& entry : kRoster) {
        const std::string name = "Card_" + std::to_string(entry.key);
        // Captures the definition's pointer by value, so the callbacks still work after the loop
        // and this function have ended.
        const auto paint = [def = entry.def] {
            return CardPicture(CreaturePortrait(*def)->Pixels(), def->backdrop);
        };
        Sprites::Register(name, Theme::kCardPictureSize, [paint] { return Texture::Create(paint()); });
        Sprites::Register(name + "_D", Theme::kCardPictureSize,
                          [paint] { return Texture::Create(Dimmed(paint())); });
        // Only a row with this key goes on to the alias names, which are fixed text and do not
        // follow the key.
        if (entry.key != ComType::FIXED_MINION_KEY) continue;
        for (const char* alias : {"5001", "Minion_01"}) {
            Sprites::Register(alias, Theme::kCardPictureSize, [paint] { return Texture::Create(paint()); });
        }
    }
}

}  // namespace wl

#pragma once

#include "engine/world/ref.h"

namespace TORVA::TBL {
struct table_emoticon_values;
}

namespace wl {

class Label;
class Sprite;

/// Cards up to this key are skills, those above it units.
inline constexpr int kLastSkillKey = 1000;

/// The widgets that make up a card's face.
struct CardArt {
    /// Shows them all, filled from the card's row. A key without a row changes nothing.
    void Draw(int key, bool bLit = true) const;
    void SetShown(bool bShown) const;

    Sprite& picture;
    Sprite& cost;
    Sprite& type;
    Label& name;
};

/// Melee, ranged and flying have a mark each; any other type leaves the sprite as it is.
void DrawAttackType(Sprite& mark, int attackType);

/// Shows either the picture or the balloon with its text.
void DrawEmoticon(const TORVA::TBL::table_emoticon_values& row, Sprite& picture, Sprite& balloon,
                  Label& text);

/// A key without a row leaves the icon as it is.
void DrawLeague(Sprite& icon, int leagueKey);

}  // namespace wl

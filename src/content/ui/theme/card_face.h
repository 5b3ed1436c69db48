#pragma once

#include "content/ui/theme/text.h"
#include "engine/ui/sprite.h"

namespace wl::Theme {

inline constexpr Vec2 kCardSize{200, 240};
/// The shape that a card's picture should have; the frame hides its corners.
inline constexpr Vec2 kCardPictureSize{176, 216};
/// A card's name stands on a band of its own across the foot of the picture, where it covers no face.
inline constexpr Box kCardNameBand{{0, -72}, {176, 64}};

/// The names are those of the fields that the parts are wired to. An empty one leaves that part out.
struct CardFaceDef {
    float scale = 1;
    std::string picture = "m_Card";
    std::string frame = "m_Frame";
    std::string cost = "m_Cost";
    std::string type = "m_Type";
    std::string name = "m_CardName";
    std::string selection;  ///< A glow behind the card, hidden at first.
    std::string dim;        ///< A dark cover over the picture, hidden at first.
};

struct CardFaceParts {
    Object& root;  ///< Its children are laid out for `kCardSize`, whatever the scale.
    Ref<Sprite> selection;
    Ref<Sprite> picture;  ///< Shows nothing until it is given a sprite.
    Ref<Sprite> dim;
    Ref<Sprite> frame;
    Ref<Sprite> cost;
    Ref<Sprite> type;
    Ref<Label> name;
};

/// The cost and the attack type stand about 16 units out from the card's top corners.
CardFaceParts AddCardFace(Object& parent, std::string name, const Vec2& at, const CardFaceDef& def = {});

}  // namespace wl::Theme

/*
 * Builds a card as a stack of layers from back to front, so the order of the calls decides what
 * covers what. An optional layer is made only if the definition names it, and that name becomes
 * the object's name; the references to omitted layers stay empty, so callers must know what they
 * asked for.
 */
#include "content/ui/theme/card_face.h"

#include "content/ui/theme/panels.h"

namespace wl::Theme {

CardFaceParts AddCardFace(Object& parent, std::string name, const Vec2& at, const CardFaceDef& def) {
    Object& card = AddGroup(parent, std::move(name), at);
    // Scales the whole card, so the sizes and offsets below are all in unscaled card units.
    card.SetLocalScale(Vec3(def.scale));
    CardFaceParts parts{card};

    if (!def.selection.empty()) {
        // Larger than the card by 44, so a rim of 22 shows on each side once it is switched on.
        parts.selection = AddPanel(card, def.selection, {.size = kCardSize + 44.f}, "Card_Select");
        parts.selection->Obj().SetActive(false);
    }
    AddPanel(card, "Ground", {.size = kCardSize - 8.f}, "Card_Bg");
    if (!def.picture.empty()) parts.picture = AddIcon(card, def.picture, {.size = kCardPictureSize}, "");
    if (!def.dim.empty()) {
        parts.dim = AddPanel(card, def.dim, {.size = kCardPictureSize}, "Card_Dim");
        parts.dim->Obj().SetActive(false);
    }
    // Under the frame, which rounds its corners.
    if (!def.name.empty()) AddPanel(card, "NameBand", kCardNameBand, "Card_Name");
    if (!def.frame.empty()) parts.frame = AddPanel(card, def.frame, {.size = kCardSize}, "Card_Frame");
    if (!def.cost.empty()) parts.cost = AddIcon(card, def.cost, {{-78, 96}, {73, 84}}, "Card_Cost_00");
    if (!def.type.empty()) parts.type = AddIcon(card, def.type, {{82, 100}, {62, 64}}, "Type_Near");
    if (!def.name.empty()) {
        // Added after the frame, unlike its band, so the frame cannot cover the text.
        parts.name = AddText(card, def.name, {kCardNameBand.at, kCardNameBand.size - Vec2(8, 4)},
                             {.style = TextStyle::Small, .fontSize = 26});
    }
    return parts;
}

}  // namespace wl::Theme

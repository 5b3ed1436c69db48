/*
 * Builds the master's panel as a template: portrait, name, two tappable gift cards and a choose
 * button. The UIMasterCharacter component receives the images and the name to fill in, and its
 * methods handle the three taps.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "engine/world/templates.h"
#include "lobby/shop/ui_master_character.h"

namespace wl {
namespace {

using namespace Theme;

// Makes a small card that can be tapped and returns its picture, not the card, since the picture
// is what the component stores to change later. The callers place the two cards at -72 and 72,
// evenly about the panel's middle.
Sprite& AddGift(Object& root, std::string name, float x, Callback<> onClick, std::string pictureName) {
    const CardFaceParts card =
        AddCardFace(root, std::move(name), {x, -138},
                    {.scale = 0.56f, .picture = std::move(pictureName), .cost = "", .type = "", .name = ""});
    MakeTappable(card.root, kCardSize, std::move(onClick));
    // The picture is reached through the parts that AddCardFace returns, under the object name
    // passed in as pictureName.
    return *card.picture;
}

void BuildMasterCharacter(Object& root) {
    auto& master = root.Add<UIMasterCharacter>();
    AddPanel(root, "Panel", {.size = {460, 720}});
    master.characterTexture = AddIcon(root, "characterTexture", {{0, 166}, {300, 338}}, "");
    master.masterName = AddText(root, "masterName", {{0, -34}, {410, 56}}, {.color = kGold});
    master.monIcon =
        AddGift(root, "OnClickIgras", -72, {&master, &UIMasterCharacter::OnClickIgras}, "monIcon");
    master.masterSkill = AddGift(root, "OnClickMasterSkill", 72,
                                 {&master, &UIMasterCharacter::OnClickMasterSkill}, "masterSkill");
    AddButton(root, "OnclickUpdateMasterCharacter", {{0, -276}, {360, 110}},
              {&master, &UIMasterCharacter::OnclickUpdateMasterCharacter}, {.key = SubPage::kChoose});
}

}  // namespace

void RegisterMasterCharacter() {
    Templates::Register("UI/Component/UIMasterCharacter", BuildMasterCharacter);
}

}  // namespace wl

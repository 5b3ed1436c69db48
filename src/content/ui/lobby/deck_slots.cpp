/*
 * Builds the templates for the deck editor's slots, both the ready ones and those of the
 * inventory, and for a burst of light. A builder adds its slot component to the root first, since
 * the callbacks bind to it, then lets AddCard or AddEmoticon make the face and store its parts,
 * and adds the buttons last. AddFace does the work that cards and emoticons have in common.
 * RegisterDeckSlots must run before a page instantiates one of these paths.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "core/common/com_type.h"
#include "engine/world/templates.h"
#include "lobby/deck/ui_lobby_deck_slot.h"
#include "lobby/deck/ui_lobby_emot_slot.h"
#include "lobby/deck/ui_lobby_inven_emot_slot.h"
#include "lobby/deck/ui_lobby_inven_slot.h"

namespace wl {
namespace {

using namespace Theme;
using namespace SubPage;

/// The deck editor enlarges the inventory's slots, which makes both kinds the same size.
constexpr float kReadyScale = 0.864f;
// Enlarging by 1.2 turns 0.72 into 0.864. If either scale or that factor changes, the others must
// follow.
constexpr float kInventoryScale = 0.72f;

// In the card's own units, before the layer's scale: on an inventory slot the 184 of width become
// about 132. The two buttons lie 106 apart and are 104 high, which leaves a gap of 2.
constexpr Box kUpperButton{{0, -6}, {184, 104}};
constexpr Box kLowerButton{{0, -112}, {184, 104}};

/// The card, which is the slot's own button, and the state below it.
CardFaceParts AddFace(LobbySlot& slot, std::string name, Callback<> onTap, CardFaceDef def) {
    // The definition comes in by value, so this name can be filled in without touching the
    // caller's copy.
    def.selection = "m_SelBG";
    const CardFaceParts face = AddCardFace(slot.Obj(), std::move(name), {}, def);
    MakeTappable(face.root, kCardSize, std::move(onTap));
    slot.m_SelBG = face.selection;
    slot.m_Card = face.picture;
    slot.m_Frame = face.frame;
    slot.m_Dim = face.dim;
    slot.m_InvenDesc = AddText(face.root, "m_InvenDesc", {{0, -138}, {200, 38}}, {.style = TextStyle::Hint});
    return face;
}

void AddCard(LobbyCardSlot& slot, std::string name, Callback<> onTap, const CardFaceDef& def) {
    const CardFaceParts face = AddFace(slot, std::move(name), std::move(onTap), def);
    slot.m_Cost = face.cost;
    slot.m_Type = face.type;
    slot.m_CardName = face.name;
}

void AddEmoticon(LobbyEmoticonSlot& slot, Callback<> onTap, CardFaceDef def) {
    // Emoticons have none of these three parts, and unlike AddCard this function stores no labels
    // for them.
    def.cost = def.type = def.name = "";
    const CardFaceParts face = AddFace(slot, "OnClickSlot", std::move(onTap), def);
    const BalloonParts balloon = AddBalloon(face.root);
    slot.m_Ballon = balloon.balloon;
    slot.m_Text = balloon.text;
    // The balloon goes under the dimming cover and the frame, like the picture.
    balloon.balloon.Obj().SetSiblingIndex(2);
}

Object& AddButtonLayer(Object& root, float scale) {
    Object& layer = AddGroup(root, "Buttons");
    // Scaling the layer instead of the buttons lets both kinds of slot share the same button
    // boxes.
    layer.SetLocalScale(Vec3(scale));
    return layer;
}

Object& AddHiddenButton(Object& layer, std::string name, const Box& box, Callback<> onClick, int key,
                        Tone tone) {
    Object& button =
        AddButton(layer, std::move(name), box, std::move(onClick), {.key = key, .tone = tone}).root;
    // The slot reveals the button later through the reference that the caller stores.
    button.SetActive(false);
    PopWhenShown(button);
    return button;
}

void AddReadyButton(LobbySlot& slot, std::string name, Callback<> onInfo) {
    slot.m_BtnInfo = AddHiddenButton(AddButtonLayer(slot.Obj(), kReadyScale), std::move(name), kLowerButton,
                                     std::move(onInfo), kInfo, Tone::Blue);
}

// A template because the callbacks need member pointers of the concrete slot class.
template <class Slot>
void AddInventoryButtons(Slot& slot) {
    Object& layer = AddButtonLayer(slot.Obj(), kInventoryScale);
    slot.m_BtnInfo =
        AddHiddenButton(layer, "OnClickInfo", kUpperButton, {&slot, &Slot::OnClickInfo}, kInfo, Tone::Blue);
    slot.m_BtnUse =
        AddHiddenButton(layer, "OnClickUse", kLowerButton, {&slot, &Slot::OnClickUse}, kUse, Tone::Green);
}

void BuildDeckSlot(Object& root) {
    auto& slot = root.Add<UILobbyDeckSlot>();
    AddCard(slot, "OnClickDeck", {&slot, &UILobbyDeckSlot::OnClickDeck}, {.scale = kReadyScale});
    AddReadyButton(slot, "OnClickDeckInfo", {&slot, &UILobbyDeckSlot::OnClickDeckInfo});
}

/// The card that every hand holds. In place of an info button it says so for a moment.
void BuildMinionSlot(Object& root) {
    constexpr float kNoteSeconds = 2.5f;
    auto& slot = root.Add<UILobbyDeckSlot>();
    // The key is fixed here, so this slot shows the minion without being given a card.
    slot.m_Key = ComType::FIXED_MINION_KEY;
    const auto onTap = [&slot] {
        slot.OnClickDeckMinion();
        // Drops the pending deselection so that a new tap restarts the time. Without it, taps at 0
        // and 2 seconds would close the note at 2.5 instead of 4.5.
        slot.CancelCalls();
        slot.CallAfter(kNoteSeconds, [&slot] { slot.Select(false); });
    };
    AddCard(slot, "OnClickDeckMinion", {&slot, onTap}, {.scale = kReadyScale, .cost = "m_MinonCost"});
    slot.m_Frame->SetSprite("Card_Frame_minion");
    slot.m_InvenDesc->SetStringKey(kMinionState);
    // Stored where the other slots keep their info button, so the code that shows and hides that
    // button works on the note as well.
    slot.m_BtnInfo = AddPanel(root, "m_BtnInfo", {{190, -80}, {540, 124}}, "Bubble").Obj();
    // The bubble reaches from x = -80 to 460, across the neighbouring slots to the right. Those
    // are later siblings and would be drawn over it without the higher order.
    slot.m_BtnInfo->Add<SortOrder>(1);
    AddText(*slot.m_BtnInfo, "Text", {{0, 3}, {490, 96}},
            {.key = kMinionNote, .style = TextStyle::Ink, .fontSize = 30});
}

void BuildEmotSlot(Object& root) {
    auto& slot = root.Add<UILobbyEmotSlot>();
    AddEmoticon(slot, {&slot, &UILobbyEmotSlot::OnClickSlot}, {.scale = kReadyScale});
    AddReadyButton(slot, "OnClickInfo", {&slot, &UILobbyEmotSlot::OnClickInfo});
}

void BuildInvenSlot(Object& root) {
    auto& slot = root.Add<UILobbyInvenSlot>();
    AddCard(slot, "OnClickSlot", {&slot, &UILobbyInvenSlot::OnClickSlot},
            {.scale = kInventoryScale, .dim = "m_Dim"});
    AddInventoryButtons(slot);
}

void BuildInvenEmotSlot(Object& root) {
    auto& slot = root.Add<UILobbyInvenEmotSlot>();
    AddEmoticon(slot, {&slot, &UILobbyInvenEmotSlot::OnClickSlot},
                {.scale = kInventoryScale, .dim = "m_Dim"});
    AddInventoryButtons(slot);
}

/// A burst of light on a slot.
void BuildFlourish(Object& root) {
    constexpr float kSeconds = 0.7f;
    Object& rays = AddRays(root, "Rays", {.size = {340, 340}}).Obj();
    // The rays grow from 170 to 408 units while they fade. Both tweens and the destruction share
    // kSeconds, so the object goes just as it has become invisible.
    rays.Add<ScaleTween>(Vec3(0.5f), Vec3(1.2f), TweenDef{.seconds = kSeconds, .easing = Easing::Out});
    rays.Add<AlphaTween>(1.f, 0.f, TweenDef{.seconds = kSeconds, .easing = Easing::In});
    root.Destroy(kSeconds);
}

}  // namespace

void RegisterDeckSlots() {
    // The deck page builds these paths from "UI/Component/" and the slot's name, so a renamed
    // template must be renamed there too.
    Templates::Register("UI/Component/UILobbyDeckSlot", BuildDeckSlot);
    Templates::Register("UI/Component/UILobbyMinionSlot", BuildMinionSlot);
    Templates::Register("UI/Component/UILobbyEmotSlot", BuildEmotSlot);
    Templates::Register("UI/Component/UILobbyInvenSlot", BuildInvenSlot);
    Templates::Register("UI/Component/UILobbyInvenEmotSlot", BuildInvenEmotSlot);
    Templates::Register("Effects/ef_ui_qel_candropI", BuildFlourish);
}

}  // namespace wl

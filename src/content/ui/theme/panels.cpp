/*
 * Makes the surfaces that pages are built on, from single sprites up to a whole popup. Nearly all
 * of them come down to `AddPanel`, which stretches its sprite, or `AddIcon`, which keeps its
 * shape; the rest add a child, a tint, a tween or a cover to that. `AddPopup` puts the pieces
 * together, and there the order of the calls decides what lies on top.
 */
#include "content/ui/theme/panels.h"

#include <algorithm>

#include "content/ui/theme/buttons.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/tween.h"

namespace wl::Theme {
namespace {

constexpr float kRibbonHeight = 124;
// Kept free of text at both ends of a ribbon: one 820 wide leaves 676 for its title.
constexpr float kRibbonTail = 72;

// Starts over each time the object is enabled. The tween ends at a scale of 1 whatever the scale
// was before, so an object that needs another scale should have this on a parent or child instead.
class PopOnEnable : public Component {
    void OnEnable() override {
        Obj().SetLocalScale(Vec3(0.86f));
        ScaleTween::Run(Obj(), 0.2f, Vec3(1), Easing::Overshoot);
    }
};

// One whole turn ends in the position it began with, so the loop repeats without a jump.
Sprite& Turning(Sprite& sprite, float secondsPerTurn) {
    sprite.Obj().Add<RotationTween>(Vec3(0), Vec3(0, 0, -360),
                                    TweenDef{.seconds = secondsPerTurn, .repeat = TweenRepeat::Loop});
    return sprite;
}

}  // namespace

Sprite& AddIcon(Object& parent, std::string name, const Box& box, std::string sprite) {
    return AddGroup(parent, std::move(name), box.at)
        .Add<Sprite>(SpriteDef{.name = std::move(sprite), .size = box.size, .keepShape = true});
}

Sprite& AddPanel(Object& parent, std::string name, const Box& box, std::string sprite) {
    return AddGroup(parent, std::move(name), box.at)
        .Add<Sprite>(SpriteDef{.name = std::move(sprite), .size = box.size});
}

Sprite& AddInset(Object& parent, std::string name, const Box& box) {
    return AddPanel(parent, std::move(name), box, "Panel_Parchment");
}

Label& AddRibbon(Object& parent, std::string name, const Vec2& at, float width, int key, Tone tone) {
    Sprite& ribbon = AddPanel(parent, "Ribbon", {at, {width, kRibbonHeight}}, Toned("Ribbon", tone));
    return AddText(ribbon.Obj(), std::move(name), {{0, 12}, {width - 2 * kRibbonTail, 84}},
                   {.key = key, .style = TextStyle::Title});
}

Sprite& AddBubble(Object& parent, std::string name, const Box& box, float tailX) {
    Sprite& bubble = AddPanel(parent, std::move(name), box, "Bubble");
    AddIcon(bubble.Obj(), "Tail", {.at = {tailX, -box.size.y / 2 - 6}}, "Bubble_Tail");
    return bubble;
}

Sprite& AddBackdrop(Object& parent, const Color& tint) {
    // The box is left empty because `ScreenCover` sees to the size.
    Sprite& forest = AddPanel(parent, "Backdrop", {}, "Backdrop_Forest");
    forest.SetColor(tint);
    forest.Obj().Add<ScreenCover>(Cover::Crop);
    return forest;
}

Sprite& AddDim(Object& parent, float alpha) {
    Sprite& dim = AddPanel(parent, "Dim", {}, kSolidSprite);
    dim.SetColor(Hex(0x0a0f1a, alpha));
    dim.Obj().Add<ScreenCover>();
    // Takes taps even at an alpha of 0, which makes an invisible shield. A caller that wants those
    // taps can add a handler to this `HitArea`.
    dim.Obj().Add<HitArea>();
    return dim;
}

Sprite& AddSpinner(Object& parent, std::string name, const Box& box) {
    return Turning(AddIcon(parent, std::move(name), box, "Spinner"), 1.1f);
}

Sprite& AddRays(Object& parent, std::string name, const Box& box, const Color& color) {
    Sprite& rays = AddIcon(parent, std::move(name), box, "Rays");
    rays.SetColor(color);
    return Turning(rays, 18);
}

void PopWhenShown(Object& object) { object.Add<PopOnEnable>(); }

PopupParts AddPopup(Object& root, const PopupDef& def) {
    Sprite& dim = AddDim(root);
    // The ribbon stands out above the frame, so the frame sits a little low for the whole to be centred.
    Object& frame = AddPanel(root, "Frame", {{0, def.ribbon ? -20 : 0}, def.size}, "Popup_Frame").Obj();
    // Just the frame pops. The dim is its sibling and keeps covering the window meanwhile.
    PopWhenShown(frame);

    // The body is added before the ribbon and the close button, so these lie over the content.
    // `title` and `close` stay empty when the popup has no such part.
    PopupParts parts{.body = AddGroup(frame, "Body"), .dim = dim};
    const Vec2 corner = def.size / 2.f;
    if (def.ribbon) {
        // A popup 1000 wide gets a ribbon of 800; from 1020 on it stays at 820.
        const float width = std::min(def.size.x - 200, 820.f);
        // With a height of 640 the ribbon reaches 46 above the frame. As the frame sits 20 low,
        // the whole runs from -340 to 346.
        parts.title = AddRibbon(frame, def.titleName, {0, corner.y - 16}, width, def.key, def.tone);
    }
    if (def.onClose) parts.close = AddCloseButton(frame, def.closeName, corner - 24.f, def.onClose).root;
    return parts;
}

}  // namespace wl::Theme

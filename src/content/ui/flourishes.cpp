/*
 * Adds glows, sparkles and tweens to widgets. The tweens read the object's position or scale at
 * the call, so set its final pose first.
 */
#include "content/ui/flourishes.h"

#include "content/ui/theme/panels.h"
#include "engine/ui/tween.h"

namespace wl::Theme {
namespace {

TweenDef ToAndFro(float seconds, float delay = 0) {
    return {.seconds = seconds, .easing = Easing::InOut, .repeat = TweenRepeat::PingPong, .delay = delay};
}

// An even scatter over the unit cube that leaves the game's random numbers alone.
Vec3 Scatter(int index) {
    // Depends on the index alone, so a layout repeats exactly. Index 1 gives (0.3192, 0.1710,
    // 0.0497).
    return glm::fract(0.5f + static_cast<float>(index) * Vec3(0.8192f, 0.6710f, 0.5497f));
}

}  // namespace

Sprite& AddGlow(Object& parent, const Box& box, const Color& color) {
    Sprite& glow = AddPanel(parent, "Glow", box, "Glow");
    glow.SetColor(color);
    return glow;
}

void AddTwinkles(Object& parent, const Box& area, int count, const Color& color) {
    for (int i = 1; i <= count; ++i) {
        const Vec3 share = Scatter(i);
        // Shares below 0.5 fall left of or below the centre; z makes sizes from 22 to just under
        // 52.
        const Box box{area.at + (Vec2(share) - 0.5f) * area.size, Vec2(22 + 30 * share.z)};
        Sprite& twinkle = AddIcon(parent, "Twinkle", box, "Sparkle");
        twinkle.SetColor(color);
        // Squaring the index keeps the delay from simply following the x position.
        twinkle.Obj().Add<ScaleTween>(Vec3(0), Vec3(1), ToAndFro(0.6f + share.z, Scatter(i * i).x));
    }
}

void Bob(Object& object, float height, float seconds) {
    // Swings between the present position and `height` above it, never below.
    object.Add<PositionTween>(object.LocalPosition(), object.LocalPosition() + kUp * height,
                              ToAndFro(seconds));
}

void Pulse(Object& object, float growth, float seconds) {
    // A growth of 0.1 swings between 1 and 1.1 times the present scale.
    object.Add<ScaleTween>(object.LocalScale(), object.LocalScale() * (1 + growth), ToAndFro(seconds));
}

void SlideIn(Object& object, const Vec2& offset, float seconds) {
    object.Add<PositionTween>(object.LocalPosition() + Vec3(offset, 0), object.LocalPosition(),
                              TweenDef{.seconds = seconds, .easing = Easing::Out});
}

void ZoomIn(Object& object, float scale, float seconds, float delay) {
    object.Add<ScaleTween>(object.LocalScale() * scale, object.LocalScale(),
                           TweenDef{.seconds = seconds, .easing = Easing::Overshoot, .delay = delay});
}

}  // namespace wl::Theme

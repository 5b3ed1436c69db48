#pragma once

#include <string>
#include <string_view>

#include "engine/world/object.h"

namespace wl::Theme {

inline constexpr Color kInk = Hex(0x161c28);  ///< Outlines.
inline constexpr Color kSlate = Rgb(41, 50, 64);
inline constexpr Color kMist = Hex(0xb9c8e0);  ///< Minor text on slate.
inline constexpr Color kParchment = Hex(0xf6e7c1);
inline constexpr Color kBrown = Hex(0x7a5a30);  ///< Minor text on parchment.
inline constexpr Color kGold = Hex(0xffd24a);
inline constexpr Color kRed = Rgb(233, 56, 56);
inline constexpr Color kBlue = Rgb(28, 124, 255);
inline constexpr Color kGreen = Hex(0x7fe04a);

/// No touch target is narrower or lower than this, however small it looks.
inline constexpr float kTouchSize = 90;

/// Gold is for a page's main action, green for buying and accepting, red for what cannot be undone.
enum class Tone { Gold, Blue, Red, Green, Slate };

/// The name of a sprite that comes in several tones: "Button" in gold is "Button_Gold".
std::string Toned(std::string_view family, Tone tone);

/// A place in the parent: `{{x, y}, {width, height}}`, with x and y those of its middle.
struct Box {
    Vec2 at;
    Vec2 size;
};

/// An empty child to hold others.
Object& AddGroup(Object& parent, std::string name, const Vec2& at = {});

}  // namespace wl::Theme

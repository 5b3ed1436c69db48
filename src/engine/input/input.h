#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/math.h"

namespace wl {

enum class PointerButton { Primary, Secondary };

/// The keys that something reads. `Back` is Escape, standing for a phone's back key.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, W, A, S, D, Q, E };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< The movement since the last frame.
};

/// The player's input as it stands for this frame. Positions are in pixels from the window's top left.
/// The mouse and the first finger are both "the pointer".
namespace Input {

Vec2 Pointer();
bool IsHeld(PointerButton button = PointerButton::Primary);
bool WasPressed(PointerButton button = PointerButton::Primary);
bool WasReleased(PointerButton button = PointerButton::Primary);

/// Notches turned this frame; positive is away from the player.
float Wheel();
const std::vector<Touch>& Touches();

bool IsHeld(Key key);
/// Also true each time a held key repeats, but for `Back`.
bool WasPressed(Key key);
/// -1, 0 or 1: "Horizontal" from A, D and the side arrows, "Vertical" from S, W and the others.
float Axis(std::string_view name);

/// The UTF-8 text typed this frame.
const std::string& TypedText();
/// What the input method is still composing, to be shown after the caret.
const std::string& Composition();

/// A text field with the focus says so, and where it is, so that the input method can open beside it.
struct TextEntry {
    bool active = false;
    Vec2 position;
};
void SetTextEntry(const TextEntry& entry);
const TextEntry& GetTextEntry();

}  // namespace Input

/// Where the window, the driver and tests feed input in. It takes effect in order from the next frame,
/// at most one press or release to a frame, so that no tap is too quick to be seen.
namespace InputFeed {

void MovePointer(const Vec2& position);
void SetButton(PointerButton button, bool held);
void TurnWheel(float notches);
void SetTouch(int id, const Vec2& position);
void EndTouch(int id);
void SetKey(Key key, bool held);
void Type(std::string text);
void Compose(std::string text);

}  // namespace InputFeed

}  // namespace wl

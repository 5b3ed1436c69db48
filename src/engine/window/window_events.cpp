/*
 * Translates SDL events into InputFeed calls and drops the kinds it does not list. Mouse positions
 * come in window points and finger positions as shares of the window; both are turned into pixels
 * here, so that the input side deals with one unit.
 */
#include "engine/window/window_events.h"

#include <SDL_events.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace wl {
namespace {

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their shape on other
// layouts. Several scancodes may feed one key, as both Enter keys do.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_E, Key::E},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        // A held Back key is fed once, while the other keys are fed again at each repeat.
        if (scancode != event.keysym.scancode || (event.repeat && key == Key::Back)) continue;
        InputFeed::SetKey(key, event.state == SDL_PRESSED);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint) {
    // Other buttons are dropped before they can move the pointer.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // The pointer moves first, so that the button changes at the event's own place. At a density
    // of 2, the point (100, 50) becomes pixel (200, 100).
    InputFeed::MovePointer(Vec2(event.x, event.y) * pixelsPerPoint);
    InputFeed::SetButton(event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary,
                         event.state == SDL_PRESSED);
}

}  // namespace

// The first finger also arrives as mouse events, which makes it the pointer.
void FeedInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputFeed::MovePointer(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FeedButton(event.button, pixelsPerPoint);
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // send.
            return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            // On a 1280 by 720 screen, the shares (0.5, 0.25) become (640, 180). The id is
            // narrowed just as on finger up, so a touch ends under the number it began with.
            return InputFeed::SetTouch(static_cast<int>(event.tfinger.fingerId),
                                       Vec2(event.tfinger.x, event.tfinger.y) * Screen::Size());
        case SDL_FINGERUP:
            return InputFeed::EndTouch(static_cast<int>(event.tfinger.fingerId));
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(event.key);
        case SDL_TEXTINPUT:
            return InputFeed::Type(event.text.text);
        case SDL_TEXTEDITING:
            return InputFeed::Compose(event.edit.text);
        default:
            return;
    }
}

}  // namespace wl

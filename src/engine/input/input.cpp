/*
 * Turns input events into a state that holds still for a frame. The `InputFeed` functions change
 * nothing at once: they queue closures. `OnInput` clears what belongs to the past frame, then runs
 * the closures in order until one returns false; that one and all behind it wait for the next
 * frame. The `Input` functions read the result from the one `InputSystem`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

#include "engine/world/system.h"

namespace wl {
namespace {

struct Switches {
    std::bitset<32> held, pressed, released;

    // A press of something already held counts as pressed again, which is how key repeats show. A
    // release of something not held leaves no mark. The index must be below 32.
    void Set(int index, bool down) {
        if (down) pressed.set(index);
        if (!down && held[index]) released.set(index);
        held[index] = down;
    }
    // Leaves `held` alone, since it lasts until the release.
    void BeginFrame() { pressed = released = 0; }
};

class InputSystem : public System {
public:
    /// Applies one event. False when it has to wait for the next frame.
    using Event = std::function<bool(InputSystem&)>;

    // Clearing comes first: the conditions on which events wait look at these per-frame values, so
    // the first event in the queue always goes through and the queue cannot get stuck.
    void OnInput() override {
        buttons.BeginFrame();
        keys.BeginFrame();
        wheel = 0;
        typed.clear();
        for (Touch& touch : touches) touch.delta = {};
        while (!queue.empty() && queue.front()(*this)) queue.pop_front();
    }

    bool ButtonChanged() const { return buttons.pressed.any() || buttons.released.any(); }

    std::deque<Event> queue;
    Vec2 pointer;
    Switches buttons;
    Switches keys;
    float wheel = 0;
    std::vector<Touch> touches;
    std::string typed;
    // Not cleared per frame; it stands until `Type` or `Compose` changes it.
    std::string composition;
    Input::TextEntry textEntry;
};

InputSystem& State() { return GetSystem<InputSystem>(); }

void Post(InputSystem::Event event) { State().queue.push_back(std::move(event)); }

// Two keys for the same side count once, and opposite sides cancel: A and Left with D give 0.
float KeyAxis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
    return static_cast<float>((Input::IsHeld(positive) || Input::IsHeld(otherPositive)) -
                              (Input::IsHeld(negative) || Input::IsHeld(otherNegative)));
}

}  // namespace

Vec2 Input::Pointer() { return State().pointer; }
bool Input::IsHeld(PointerButton button) { return State().buttons.held[static_cast<int>(button)]; }
bool Input::WasPressed(PointerButton button) { return State().buttons.pressed[static_cast<int>(button)]; }
bool Input::WasReleased(PointerButton button) { return State().buttons.released[static_cast<int>(button)]; }
float Input::Wheel() { return State().wheel; }
const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::IsHeld(Key key) { return State().keys.held[static_cast<int>(key)]; }
bool Input::WasPressed(Key key) { return State().keys.pressed[static_cast<int>(key)]; }
const std::string& Input::TypedText() { return State().typed; }
const std::string& Input::Composition() { return State().composition; }
void Input::SetTextEntry(const TextEntry& entry) { State().textEntry = entry; }
const Input::TextEntry& Input::GetTextEntry() { return State().textEntry; }

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    if (name == "Vertical") return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    return 0;
}

// The frame of a press or release must see the pointer where that happened.
void InputFeed::MovePointer(const Vec2& position) {
    // With a press at (10, 10), a move to (50, 50) and a release queued, the first frame sees the
    // press at (10, 10). The move waits, and the second frame sees the release at (50, 50).
    Post([position](InputSystem& input) {
        if (input.ButtonChanged()) return false;
        input.pointer = position;
        return true;
    });
}

void InputFeed::SetButton(PointerButton button, bool held) {
    Post([button, held](InputSystem& input) {
        // Both buttons share this limit, so pressing one and then the other takes two frames.
        if (input.ButtonChanged()) return false;
        input.buttons.Set(static_cast<int>(button), held);
        return true;
    });
}

void InputFeed::TurnWheel(float notches) {
    Post([notches](InputSystem& input) {
        // Adds up within a frame: 1 and then -0.5 leave 0.5.
        input.wheel += notches;
        return true;
    });
}

void InputFeed::SetTouch(int id, const Vec2& position) {
    Post([id, position](InputSystem& input) {
        // A new id starts with no movement. For a known one the steps within a frame add up: from
        // x = 10 to 14 and then 20, the delta goes from 4 to 4 + 20 - 14 = 10.
        const auto touch = std::ranges::find(input.touches, id, &Touch::id);
        if (touch == input.touches.end()) {
            input.touches.push_back({id, position});
        } else {
            *touch = {id, position, touch->delta + position - touch->position};
        }
        return true;
    });
}

void InputFeed::EndTouch(int id) {
    Post([id](InputSystem& input) {
        std::erase_if(input.touches, [id](const Touch& touch) { return touch.id == id; });
        return true;
    });
}

// Keys and typed text take separate frames, so that a field applies them in the order they came.
void InputFeed::SetKey(Key key, bool held) {
    Post([key, held](InputSystem& input) {
        // Only presses wait. A release can join its press in the same frame, where `WasPressed` is
        // then true and `IsHeld` already false.
        if (held && (input.keys.pressed.any() || !input.typed.empty())) return false;
        input.keys.Set(static_cast<int>(key), held);
        return true;
    });
}

void InputFeed::Type(std::string text) {
    Post([text = std::move(text)](InputSystem& input) {
        // Text after Backspace waits a frame, while several texts in a row join up in one.
        // Arriving text also ends the composition, which would otherwise still be shown beside it.
        if (input.keys.pressed.any()) return false;
        input.typed += text;
        input.composition.clear();
        return true;
    });
}

void InputFeed::Compose(std::string text) {
    Post([text = std::move(text)](InputSystem& input) {
        // Replaces the whole composition, so an empty text removes it.
        input.composition = text;
        return true;
    });
}

}  // namespace wl

/*
 * Feeds scripted pointer, key and text input to the engine and steps it after each change, so that
 * a press and its release are seen on separate steps and not merged into one.
 */
#include "support/ui_test.h"

namespace wl {

void UiTest::SetPointer(const Vec2& point, bool held) {
    InputFeed::MovePointer(Ui::ToPixels(point));
    InputFeed::SetButton(PointerButton::Primary, held);
    Step();
}

void UiTest::MoveTo(const Vec2& point) {
    InputFeed::MovePointer(Ui::ToPixels(point));
    Step();
}

void UiTest::Tap(const Vec2& point) {
    Press(point);
    Release(point);
}

void UiTest::Drag(const Vec2& from, const Vec2& to) {
    Press(from);
    MoveTo(to);
    RunFor(0.5);
    Release(to);
}

void UiTest::Type(std::string text) {
    InputFeed::Type(std::move(text));
    Step();
}

void UiTest::TapKey(Key key) {
    for (const bool held : {true, false}) {
        InputFeed::SetKey(key, held);
        Step();
    }
}

}  // namespace wl

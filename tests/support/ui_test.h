#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace wl {

/// An engine with a UI root, worked by the same input as a window's. Points are in UI units.
class UiTest : public EngineTest {
protected:
    UiTest() { m_root.Add<UiRoot>(); }

    void Press(const Vec2& point) { SetPointer(point, true); }
    void Release(const Vec2& point) { SetPointer(point, false); }
    void MoveTo(const Vec2& point);
    void Tap(const Vec2& point);
    /// Rests before letting go, so that nothing is flung.
    void Drag(const Vec2& from, const Vec2& to);
    void Type(std::string text);
    void TapKey(Key key);

    Object& m_root = World::Create("UIRoot");

private:
    void SetPointer(const Vec2& point, bool held);
};

}  // namespace wl

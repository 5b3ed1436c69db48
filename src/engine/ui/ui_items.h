#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/widget.h"

namespace wl {

/// What an object gets from those above it in the tree.
struct UiContext {
    UiRect clip;
    Color tint = kWhite;
    // A pressed button's tree is drawn at world * lookScale + lookShift.
    float lookScale = 1;
    Vec2 lookShift;
};

/// A widget or a hit area. Internal to the kit, and good only until game code runs.
struct UiItem {
    Widget* widget = nullptr;
    HitArea* hitArea = nullptr;
    UiContext context;

    Object& Obj() const { return widget ? widget->Obj() : hitArea->Obj(); }
    /// The part of it that the window and clipping leave, in the world.
    UiRect VisibleRect() const;
};

/// Everything in the scene that is shown or takes taps, bottom first. The list holds until the next call, and
/// keeps its storage from one call to the next, so that painting a page again asks the heap for nothing.
const std::vector<UiItem>& CollectUiItems();

/// The topmost hit area at a point of the world.
Ref<HitArea> HitAreaAt(const Vec2& point);

UiFrame FrameOf(const Object& object);
/// A point of the world in the object's own space.
Vec2 ToLocalPoint(const Object& object, const Vec2& point);

}  // namespace wl

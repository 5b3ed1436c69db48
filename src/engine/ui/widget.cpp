/*
 * Finds a widget's world rectangle by passing its local box through its object's frame.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui_items.h"

namespace wl {

UiRect Widget::WorldRect() const { return FrameOf(Obj()).Bounds(LocalRect()); }

}  // namespace wl

/*
 * Pans the object by the distance between the grabbed world point and the one now under the
 * pointer.
 */
#include "battle_scene/camera/tools/drag_map.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace wl {

void DragMap::OnFrame() {
    if (Input::WasPressed()) {
        MouseStart = PointUnderPointer();
    } else if (Input::IsHeld()) {
        // The move brings the grabbed point back under the pointer, so MouseStart stays valid for
        // the whole drag.
        Obj().SetPosition(Obj().Position() - (PointUnderPointer() - MouseStart));
    }
}

Vec3 DragMap::PointUnderPointer() const {
    const Vec3 point = Obj().Get<Camera>()->ScreenToWorld({Input::Pointer(), dist});
    return {point.x, point.y, Obj().Position().z};
}

}  // namespace wl

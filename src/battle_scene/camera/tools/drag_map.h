#pragma once

#include "engine/world/object.h"

namespace wl {

/// For trying out a map: dragging pans the camera, and the grabbed point stays under the pointer.
class DragMap : public Component {
private:
    void OnStart() override { dist = Obj().Position().z; }
    void OnFrame() override;
    Vec3 PointUnderPointer() const;

    float dist = 0;
    Vec3 MouseStart;
};

}  // namespace wl

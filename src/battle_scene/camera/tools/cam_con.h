#pragma once

#include "engine/world/object.h"

namespace wl {

/// For trying out a map: dragging turns the camera, the movement keys fly it, and Q and E lower and lift it.
class CamCon : public Component {
private:
    void OnFrame() override;
    void Turn();
    void Fly();

    Vec2 startPos;
};

}  // namespace wl

#pragma once

#include "engine/render/camera.h"

namespace wl {

/// For trying out a map: two fingers zoom an orthographic camera.
class CamZoom : public Component {
public:
    float orthoZoomSpeed = 0.5f;
    Ref<Camera> camera;

private:
    void OnFrame() override;
};

}  // namespace wl

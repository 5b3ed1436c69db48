#pragma once

#include <optional>

#include "engine/world/component.h"
#include "engine/world/layer.h"
#include "engine/world/math.h"

namespace wl {

/// How a camera projects.
struct Lens {
    bool orthographic = false;
    float fieldOfView = 40;      ///< From the bottom edge to the top, in degrees.
    float orthographicSize = 5;  ///< Half the height of an orthographic view.
    float nearPlane = 1;         ///< May be negative for an orthographic view.
    float farPlane = 200;
    /// On a screen narrower than this the view grows in height instead of losing its sides.
    float fitAspect = 0;

    Mat4 Projection(float aspect) const;
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtent(float aspect, float distance) const;
};

struct CameraDef {
    Lens lens;
    LayerMask layers = ~LayerMask{"UI"};
    int depth = 0;  ///< Cameras draw from the lowest depth up, each over the ones before.
    /// Fills the picture first; without it the earlier cameras' picture shows through.
    std::optional<Color> background;
};

/// Draws the objects of its layers, looking along its object's forward direction.
///
/// A viewport point runs from (0, 0) at the bottom left to (1, 1) at the top right; a screen point is in
/// pixels from the top left. The z of both is the distance in front of the camera.
class Camera : public Component, public CameraDef {
public:
    explicit Camera(const CameraDef& def = {}) : CameraDef(def) {}

    /// The camera that draws first: the active one of the lowest depth. Empty when there is none.
    static Ref<Camera> Main();
    /// The first active camera that draws the layer.
    static Ref<Camera> ForLayer(Layer layer);

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// From the near plane into the scene; its direction has length 1.
    Ray RayThrough(const Vec2& screenPoint) const;

private:
    void OnAttach() override;
};

}  // namespace wl

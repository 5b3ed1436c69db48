#pragma once

#include <optional>

#include "engine/world/component.h"
#include "engine/world/layer.h"
#include "engine/world/math.h"

namespace wl {

/// Walks its object over the `NavSurface` to a destination, facing the way it goes and keeping apart from
/// other agents. `SetEnabled` switches it; while it is off, or its `Body` is thrown, it leaves the object
/// alone and remembers its settings. Without a surface it stands still.
///
/// Wherever it is created, enabled, dropped or put, it steps to the nearest walkable point. A small move
/// by game code, such as a pull, slides along obstacles instead of crossing them. One that is held up
/// squeezes between standing agents, which give way by their radius at most.
class PathAgent : public Component {
public:
    explicit PathAgent(float radius = 0.5f, float maxSpeed = 3.5f) : m_radius(radius), m_maxSpeed(maxSpeed) {}

    /// The height is ignored. It ends exactly on the point or, when that is blocked, cut off or outside the
    /// surface, as near as it can get; it goes on by itself when the way opens.
    void SetDestination(const Vec3& destination);

    /// Units a second; 0 stops it at once.
    void SetMaxSpeed(float speed) { m_maxSpeed = speed; }

    /// The room it takes among other agents, in world units whatever the object's scale.
    void SetRadius(float radius) { m_radius = radius; }

    /// Agents whose object is on one of these layers walk through the others. It holds across scenes.
    static void SetPassingLayers(LayerMask layers);

private:
    friend class Walker;

    void OnEnable() override;
    void OnDisable() override;

    float m_radius;
    float m_maxSpeed;
    std::optional<Vec3> m_destination;
    bool m_needsRoute = false;
};

}  // namespace wl

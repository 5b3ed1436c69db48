#pragma once

#include "engine/world/component.h"
#include "engine/world/math.h"

namespace wl {

/// Lets forces throw an object about. Its origin is its feet, and it never tips over.
///
/// At rest it stays wherever game code or its `PathAgent` puts it. A force hands it to the simulation,
/// and the agent waits, until it is on the floor and almost still. Setting its position meanwhile moves
/// it and keeps its speed.
///
/// The floor is the solid collider under its feet whose layer touches its own. It always comes down
/// there, and reports it: it stops at the floor's edge, passes through other bodies, and is held up by
/// walls only from the side.
class Body : public Component {
public:
    explicit Body(float mass = 1) : m_mass(mass) {}

    float Mass() const { return m_mass; }

    /// Acts for the length of the next fixed step. Ignored, with a warning, where there is no floor.
    void AddForce(const Vec3& force);

    /// From a force until it has come to rest.
    bool IsThrown() const { return m_thrown; }

private:
    friend class Flight;

    void OnDisable() override;

    float m_mass;
    bool m_thrown = false;
};

}  // namespace wl

#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/volume.h"

namespace wl {

using Volumes = std::vector<std::unique_ptr<Volume>>;

/// Moves one ball at a time among the solids it is given. Bodies never meet, so each is stepped alone.
class Simulator {
public:
    /// Every thrown body is a ball of this radius that stands on its feet.
    static constexpr float kRadius = 0.3f;

    Simulator();
    ~Simulator();

    void Step(Vec3& feet, Vec3& velocity, float friction, const std::vector<Volume*>& solids);

private:
    struct World;
    std::unique_ptr<World> m_world;
};

/// A body's time in the simulation, from a force until it rests.
class Flight {
public:
    explicit Flight(Body& body);
    ~Flight();
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;

    Body& Owner() const { return m_body; }
    void Push(const Vec3& force);

    /// Runs one fixed step and returns the colliders that the body has begun to touch.
    std::vector<Ref<Collider>> Step(Simulator& simulator, const Volumes& volumes);
    bool IsOver() const { return m_over; }

private:
    bool IsSolid(const Volume& volume) const;
    Volume* FindFloor(const Volumes& volumes, const Vec3& feet) const;
    std::vector<Volume*> FindWalls(const Volumes& volumes, const Vec3& feet) const;
    std::vector<Ref<Collider>> UpdateContacts(const std::vector<Volume*>& touching);

    Body& m_body;
    Vec3 m_velocity;
    Vec3 m_footing;  // The last point of the floor that the body was above.
    std::vector<std::uint64_t> m_touching;
    bool m_grounded = true;
    bool m_over = false;
};

}  // namespace wl

/*
 * Carries a thrown body through the fixed steps as a ball that Bullet moves among the solids near
 * it. Each step finds the floor and walls, lets the simulator change position and velocity, and
 * then decides whether the body is grounded or at rest and which contacts are new. The last
 * footing links the steps: the floor is searched for from its height, and a body that leaves the
 * floor is put back over it. The simulator holds no ball or solid between calls, so what lasts
 * from step to step is kept in the flight.
 */
#include "engine/physics/flight.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/physics.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "engine/world/object.h"

namespace wl {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFloorFriction = 0.6f;
constexpr float kRestSpeed = 0.2f;
// Being this close counts as touching, since a simulated ball seldom rests at exactly the floor's
// height.
constexpr float kContactGap = 0.02f;
constexpr float kDeepestDrop = 2000;
constexpr Vec3 kBallCenter{0, Simulator::kRadius, 0};

// The world holds one ball and its nearby solids at a time, far less than the library's default
// pools are meant for.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 32;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    return pools;
}

}  // namespace

// The order of the members matters: each is built from those above it, and they are destroyed in
// reverse.
struct Simulator::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape shape{kRadius};
};

Simulator::Simulator() : m_world(std::make_unique<World>()) {
    m_world->dynamics.setGravity({0, -kGravity, 0});
}

Simulator::~Simulator() = default;

// Takes feet and velocity in and writes the results back to both. The ball's centre lies one
// radius above the feet.
void Simulator::Step(Vec3& feet, Vec3& velocity, float friction, const std::vector<Volume*>& solids) {
    btRigidBody ball(1, nullptr, &m_world->shape);  // Without inertia it slides and never rolls.
    ball.setCenterOfMassTransform(btTransform(btMatrix3x3::getIdentity(), ToBullet(feet + kBallCenter)));
    ball.setLinearVelocity(ToBullet(velocity));
    ball.setFriction(friction);

    btDiscreteDynamicsWorld& dynamics = m_world->dynamics;
    dynamics.addRigidBody(&ball);
    for (Volume* solid : solids) dynamics.addCollisionObject(&solid->Solid());
    // With 0 substeps allowed, Bullet advances once by exactly the time given instead of saving up
    // remainders.
    dynamics.stepSimulation(Clock::kFixedStep, 0);
    // Everything is taken out again, as the ball is about to go out of scope and the solids belong
    // to the caller.
    for (Volume* solid : solids) dynamics.removeCollisionObject(&solid->Solid());
    dynamics.removeRigidBody(&ball);

    feet = FromBullet(ball.getCenterOfMassPosition()) - kBallCenter;
    velocity = FromBullet(ball.getLinearVelocity());
}

// The thrown flag lasts exactly as long as this object; while it is set, the body's agent stays
// out of the crowd.
Flight::Flight(Body& body) : m_body(body), m_footing(body.Obj().Position()) { m_body.m_thrown = true; }

Flight::~Flight() { m_body.m_thrown = false; }

// Forces add up as changes of speed: with a step of 0.02, a force of 100 on a mass of 2 adds 1.
void Flight::Push(const Vec3& force) { m_velocity += force * (Clock::kFixedStep / m_body.Mass()); }

std::vector<Ref<Collider>> Flight::Step(Simulator& simulator, const Volumes& volumes) {
    Object& object = m_body.Obj();
    Vec3 feet = object.Position();
    Volume* floor = FindFloor(volumes, feet);
    if (!floor) {
        // It has crossed the floor's edge, which acts as a fence.
        feet = {m_footing.x, feet.y, m_footing.z};
        // Only the sideways speed is lost, so a body in the air still comes down at the edge.
        m_velocity = {0, m_velocity.y, 0};
        floor = FindFloor(volumes, feet);
    }
    if (!floor || !IsFinite(feet)) {
        Log::Warning("A force on \"{}\" is ignored: there is no floor under it", object.Name());
        m_over = true;
        return {};
    }
    // Updated only when there is a floor below, so it remains a spot to go back to.
    m_footing = {feet.x, floor->Top(), feet.z};
    feet.y = std::max(feet.y, m_footing.y);

    std::vector<Volume*> solids = FindWalls(volumes, feet);
    // The floor cannot be among the walls already: their tops are above the ball's centre, while
    // its top is no higher than the feet.
    solids.push_back(floor);
    simulator.Step(feet, m_velocity, m_grounded ? kFloorFriction : 0, solids);

    // A body just pushed upwards is still close to the floor, but its rising speed keeps it from
    // counting as grounded.
    m_grounded = feet.y < m_footing.y + kContactGap && m_velocity.y < kRestSpeed;
    if (m_grounded) {
        feet.y = m_footing.y;
        m_velocity.y = 0;
    }
    // Being grounded is required because a body is also almost still at the top of its arc.
    m_over = m_grounded && glm::length(m_velocity) < kRestSpeed;
    object.SetPosition(feet);

    // Keeps only what is touched after the move: the floor if grounded, and walls within the
    // contact gap.
    std::erase_if(solids, [&](const Volume* solid) {
        if (solid == floor) return !m_grounded;
        return !solid->IsWithin(Simulator::kRadius + kContactGap, feet + kBallCenter);
    });
    return UpdateContacts(solids);
}

bool Flight::IsSolid(const Volume& volume) const {
    const Object& object = volume.Owner().Obj();
    // Colliders that belong to a body are left out, so bodies pass through one another.
    return !volume.Owner().m_isTrigger && Physics::LayersTouch(object.GetLayer(), m_body.Obj().GetLayer()) &&
           !object.GetAbove<Body>();
}

Volume* Flight::FindFloor(const Volumes& volumes, const Vec3& feet) const {
    // Looking down from the last footing keeps the top of a wall from becoming the floor.
    const Ray down{Vec3(feet.x, m_footing.y, feet.z) + kBallCenter, -kUp};
    Volume* floor = nullptr;
    for (const auto& volume : volumes) {
        // Picks the highest top under the feet. Tops up to one ball radius above the last footing
        // qualify, so a low step becomes the new floor and a higher one is left to be a wall.
        if (volume->Top() > down.origin.y || (floor && volume->Top() <= floor->Top())) continue;
        if (volume->Intersect(down, kDeepestDrop) && IsSolid(*volume)) floor = volume.get();
    }
    return floor;
}

std::vector<Volume*> Flight::FindWalls(const Volumes& volumes, const Vec3& feet) const {
    const Vec3 center = feet + kBallCenter;
    // Includes the distance covered in this step, so that a fast body meets a wall it has not
    // reached yet. At speed 10 and a step of 0.02 that adds 0.2.
    const float reach = Simulator::kRadius + kContactGap + glm::length(m_velocity) * Clock::kFixedStep;
    std::vector<Volume*> walls;
    for (const auto& volume : volumes) {
        // What the body is above or inside of does not hold it.
        const bool beside =
            volume->Top() > center.y && volume->IsWithin(reach, center) && !volume->IsWithin(0, center);
        if (beside && IsSolid(*volume)) walls.push_back(volume.get());
    }
    return walls;
}

// Remembers ids, because a pointer kept until the next step could outlive its volume. If 1 and 2
// were touched before and 2 and 3 are now, only 3 is returned; touching 1 again later counts as
// new.
std::vector<Ref<Collider>> Flight::UpdateContacts(const std::vector<Volume*>& touching) {
    const std::vector<std::uint64_t> before = std::exchange(m_touching, {});
    std::vector<Ref<Collider>> begun;
    for (const Volume* volume : touching) {
        m_touching.push_back(volume->Id());
        if (std::ranges::count(before, volume->Id()) == 0) begun.emplace_back(volume->Owner());
    }
    return begun;
}

}  // namespace wl

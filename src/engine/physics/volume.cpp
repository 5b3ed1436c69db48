/*
 * Mirrors a collider as a Bullet shape in world space and answers distance and ray tests against
 * it. Update has to run before any test, as it builds the shape, places it and stores its bounds.
 * The tests compare those bounds first and turn to Bullet's solver only when they are close
 * enough. While m_sound is false, shape and bounds may be stale, so each test checks it before
 * using them.
 */
#include "engine/physics/volume.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/world/log.h"
#include "engine/world/object.h"

namespace wl {
namespace {

// Keeps a shape from collapsing when an object is scaled to zero along an axis.
constexpr float kSmallestHalfSize = 1e-3f;
/// Beyond this, floats are too coarse for contacts to mean anything.
constexpr float kWorldLimit = 1e6f;

// NaN fails the comparison too, so a broken pose counts as outside.
bool IsInWorld(const Vec3& value) { return glm::length(value) < kWorldLimit; }

btTransform At(const Vec3& point) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(point)); }

}  // namespace

Volume::Volume(Collider& collider, std::uint64_t id) : m_collider(collider), m_id(id) {
    // Bullet by default multiplies the frictions of two touching objects, so 1 leaves the other
    // one's value as it is.
    m_solid.setFriction(1);
}

void Volume::Update() {
    const Object& object = m_collider.Obj();
    const Vec3 center = object.ToWorld(m_collider.m_center);
    const Vec3 halfSize = glm::max(m_collider.HalfSize(glm::abs(object.Scale())), kSmallestHalfSize);

    // The old value limits the warning to the step out of the world. It is not repeated until the
    // collider has been back inside.
    const bool wasSound = std::exchange(m_sound, IsInWorld(center) && IsInWorld(halfSize));
    if (!m_sound) {
        if (wasSound) Log::Warning("The collider of \"{}\" is outside the world", object.Name());
        return;
    }
    if (halfSize != m_halfSize) Reshape(halfSize);

    const Quat turn = object.Rotation();
    // Bullet takes w last, unlike the constructor of a glm quaternion.
    m_solid.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(center)));
    btVector3 min;
    btVector3 max;
    m_shape->getAabb(m_solid.getWorldTransform(), min, max);
    m_min = FromBullet(min);
    m_max = FromBullet(max);
}

void Volume::Reshape(const Vec3& halfSize) {
    m_halfSize = halfSize;
    switch (m_collider.m_shape) {
        case Collider::Shape::Sphere:
            m_shape = std::make_unique<btSphereShape>(halfSize.x);
            break;
        case Collider::Shape::Capsule:
            // Bullet wants the distance between the centres of the caps, not the full height: half
            // sizes of 0.3 and 1 give 1.4, and the two caps add 0.6 to make 2.
            m_shape = std::make_unique<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
            break;
        case Collider::Shape::Box:
            m_shape = std::make_unique<btBoxShape>(ToBullet(halfSize));
            // Bullet shrinks a box's core by its margin and rounds it off again. Without a margin
            // the core is the whole box, with sharp corners.
            m_shape->setMargin(0);
            break;
    }
    // The solid keeps a bare pointer, which has to follow whenever the shape is replaced.
    m_solid.setCollisionShape(m_shape.get());
}

bool Volume::IsWithin(float gap, const Volume& other) const {
    return other.m_sound && BoundsReach(other.m_min, other.m_max, gap) &&
           GapTo(*other.m_shape, other.m_solid.getWorldTransform()) <= gap;
}

bool Volume::IsWithin(float gap, const Vec3& point) const {
    // The point becomes a sphere of radius 0, whose margin is 0 as well.
    return BoundsReach(point, point, gap) && GapTo(btSphereShape(0), At(point)) <= gap;
}

bool Volume::BoundsReach(const Vec3& min, const Vec3& max, float gap) const {
    return m_sound && glm::all(glm::lessThanEqual(m_min - gap, max)) &&
           glm::all(glm::lessThanEqual(min, m_max + gap));
}

float Volume::GapTo(const btConvexShape& shape, const btTransform& pose) const {
    // The solver measures between the cores: a sphere's centre, a capsule's axis.
    btGjkEpaSolver2::sResults cores;
    const bool apart =
        btGjkEpaSolver2::Distance(m_shape.get(), m_solid.getWorldTransform(), &shape, pose, {1, 0, 0}, cores);
    // The margin of a sphere or capsule is its radius: spheres of 0.5 and 0.3 with centres 1 apart
    // have a gap of 0.2. Overlapping cores count as 0 apart, so the result is then no measure of
    // depth, but it still passes a gap of 0.
    return (apart ? cores.distance : 0) - m_shape->getMargin() - shape.getMargin();
}

std::optional<float> Volume::Intersect(const Ray& ray, float maxDistance) {
    if (!m_sound) return std::nullopt;

    // Only the stretch inside the bounds is cast, since precision falls with a ray's length.
    constexpr float kPadding = 0.1f;
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis narrows the stretch. From x = 0 along +x, bounds of 4 to 6 give 3.9 to 6.1. A
        // zero component divides to infinities, which leave the stretch alone when the origin lies
        // between the padded bounds and empty it when it lies outside.
        const float toMin = (m_min[axis] - kPadding - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (m_max[axis] + kPadding - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // A ray that starts inside or on the surface does not enter the shape, so it has no hit.
    if (!(enter < leave) || IsWithin(0, ray.origin)) return std::nullopt;

    const btTransform from = At(ray.origin + ray.direction * enter);
    const btTransform to = At(ray.origin + ray.direction * leave);
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &m_solid, m_shape.get(), m_solid.getWorldTransform(), hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction counts from `enter`, not from the origin: in the example a face at 4 is hit at
    // 0.1 / 2.2 of the stretch, which leads back to 4.
    return Lerp(enter, leave, hit.m_closestHitFraction);
}

}  // namespace wl

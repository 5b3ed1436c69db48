#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nav/nav_area.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"

/// A bare field and stand-ins for units, for the engine's own tests.
namespace wl::TestField {

/// Notes each report as "enter NAME", "exit NAME" or "hit TAG".
class Contacts : public Component, public ContactListener {
public:
    std::vector<std::string> m_reports;
    std::function<void(Collider&)> m_onEnter;

    void OnTriggerEnter(Collider& other) override {
        m_reports.push_back("enter " + other.Obj().Name());
        if (m_onEnter) m_onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { m_reports.push_back("exit " + other.Obj().Name()); }
    void OnCollisionBegin(Collider& other) override { m_reports.push_back("hit " + other.Obj().Tag()); }
};

inline const std::vector<std::string>& Reports(const Object& object) {
    return object.Get<Contacts>()->m_reports;
}

/// 12 by 20, with its top at height 1.
inline Object& AddGround() {
    Object& ground = World::Create("ground", {0, 0.5f, 0});
    ground.SetTag("Ground");
    ground.SetLayer("Ground");
    ground.Add<BoxCollider>(Vec3(12, 1, 20));
    ground.Add<NavSurface>(Vec3(12, 1, 20));
    return ground;
}

inline Object& AddWall(const Vec3& foot, const Vec3& size) {
    Object& wall = World::Create("wall", foot + kUp * (size.y / 2));
    wall.SetTag("Wall");
    wall.Add<BoxCollider>(size);
    wall.Add<NavObstacle>(size);
    return wall;
}

inline Object& AddUnit(const Vec3& position, std::string name = "unit") {
    Object& unit = World::Create(std::move(name), position);
    unit.SetLayer("Unit");
    unit.Add<CapsuleCollider>(0.3f, 1.f, Vec3(0, 0.5f, 0));
    unit.Add<Body>(3.f);
    unit.Add<PathAgent>(0.3f, 2.f);
    unit.Add<Contacts>();
    return unit;
}

inline Object& AddTrigger(const Vec3& position, float radius) {
    Object& trigger = World::Create("trigger", position);
    trigger.SetLayer("Weapon");
    trigger.Add<SphereCollider>(radius).m_isTrigger = true;
    trigger.Add<Contacts>();
    return trigger;
}

}  // namespace wl::TestField

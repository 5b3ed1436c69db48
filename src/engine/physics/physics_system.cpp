/*
 * Steps the thrown bodies, then compares the overlaps of triggers with those of the step before
 * and tells the listeners what began or ended. Volumes and flights are owned here, while the pairs
 * hold Refs, since a report can run code that changes the scene. For that reason results are
 * gathered first and reported after. The map of overlaps carries over between steps and decides
 * both who is new and who has left.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/world/log.h"
#include "engine/world/object.h"

namespace wl {
namespace {

/// A pair must part by this much to count as parted, so that one on the very edge does not flicker.
constexpr float kExitGap = 0.05f;

void Tell(const Object& object, void (ContactListener::*report)(Collider&), Collider& other) {
    if (!object.IsActive() || object.IsDoomed()) return;
    object.ForEach<ContactListener>(
        [&](ContactListener& listener) { Guarded([&] { (listener.*report)(other); }); });
}

/// An earlier report of the same step may have taken a collider out of play.
bool IsInPlay(const Ref<Collider>& collider) {
    return collider && collider->IsRunning() && !collider->Obj().IsDoomed();
}

bool AreRelated(const Object& a, const Object& b) { return a.IsAtOrBelow(b) || b.IsAtOrBelow(a); }

}  // namespace

void PhysicsSystem::Add(Collider& collider) {
    m_volumes.push_back(std::make_unique<Volume>(collider, m_nextId++));
}

void PhysicsSystem::Remove(const Collider& collider) {
    // The overlaps stay as they are: the next step no longer finds the pair and reports its exit
    // if both colliders still exist.
    std::erase_if(m_volumes, [&](const auto& volume) { return &volume->Owner() == &collider; });
}

const Volumes& PhysicsSystem::CurrentVolumes() {
    for (const auto& volume : m_volumes) volume->Update();
    return m_volumes;
}

void PhysicsSystem::Push(Body& body, const Vec3& force) {
    for (const auto& flight : m_flights) {
        // A body has at most one flight, so a further force goes to the one under way.
        if (&flight->Owner() == &body) return flight->Push(force);
    }
    m_flights.emplace_back(std::make_unique<Flight>(body))->Push(force);
}

void PhysicsSystem::EndFlight(const Body& body) {
    std::erase_if(m_flights, [&](const auto& flight) { return &flight->Owner() == &body; });
}

void PhysicsSystem::SetLayersTouch(Layer layer, LayerMask others, bool touch) {
    for (int other = 0; other < Layer::kCapacity; ++other) {
        if (!others.HasIndex(other)) continue;
        // Both directions are written, so that LayersTouch gives the same answer in either order.
        // Storing "apart" makes the zeroed table mean that all layers touch.
        m_apart[layer.Index()][other] = !touch;
        m_apart[other][layer.Index()] = !touch;
    }
}

void PhysicsSystem::OnFixedStep() {
    // Flights go first, and FindOverlaps refreshes the volumes again, so overlaps reflect whatever
    // the flights and their reports moved.
    if (!m_flights.empty()) StepFlights();
    ReportOverlaps();
}

void PhysicsSystem::StepFlights() {
    const Volumes& volumes = CurrentVolumes();
    // Held back until the loop is over, because a listener may push a body or end a flight, which
    // changes m_flights.
    std::vector<std::pair<Ref<Body>, Ref<Collider>>> collisions;
    for (const auto& flight : m_flights) {
        for (const Ref<Collider>& solid : flight->Step(m_simulator, volumes)) {
            collisions.emplace_back(flight->Owner(), solid);
        }
    }
    // Finished flights go before the reports, so that a push from a listener starts a new flight
    // instead of joining one about to be erased.
    std::erase_if(m_flights, [](const auto& flight) { return flight->IsOver(); });

    for (const auto& [body, solid] : collisions) {
        if (body && solid) Tell(body->Obj(), &ContactListener::OnCollisionBegin, *solid);
    }
}

PhysicsSystem::Overlaps PhysicsSystem::FindOverlaps() {
    Overlaps found;
    const Volumes& volumes = CurrentVolumes();
    for (const auto& trigger : volumes) {
        if (!trigger->Owner().m_isTrigger) continue;
        const Object& object = trigger->Owner().Obj();

        for (const auto& other : volumes) {
            // Two triggers come up twice, once from each side, and the lower id keeps the pair: 3
            // and 5 give only {3, 5}. Equal ids rule out a trigger meeting itself. A solid is
            // never the outer volume, so trigger 5 and solid 3 give {5, 3}.
            const bool metBefore = other->Owner().m_isTrigger && other->Id() <= trigger->Id();
            if (metBefore || !LayersTouch(object.GetLayer(), other->Owner().Obj().GetLayer())) continue;
            if (!trigger->IsWithin(kExitGap, *other) || AreRelated(object, other->Owner().Obj())) continue;

            const std::pair key{trigger->Id(), other->Id()};
            // A new pair must touch, while a known one lasts up to kExitGap: at a gap of 0.03 it
            // stays but would not begin. This relies on m_overlaps still holding the last step's
            // pairs.
            if (m_overlaps.contains(key) || trigger->IsWithin(0, *other)) {
                found.emplace(key, Pair{trigger->Owner(), other->Owner()});
            }
        }
    }
    return found;
}

void PhysicsSystem::ReportOverlaps() {
    // FindOverlaps runs before the exchange, so it still sees the old pairs.
    const Overlaps before = std::exchange(m_overlaps, FindOverlaps());
    const auto tellBoth = [](const Pair& pair, auto report) {
        Tell(pair.first->Obj(), report, *pair.second);
        Tell(pair.second->Obj(), report, *pair.first);
    };
    for (const auto& [key, pair] : before) {
        if (m_overlaps.contains(key) || !pair.first || !pair.second) continue;
        tellBoth(pair, &ContactListener::OnTriggerExit);
    }

    std::vector<Overlaps::key_type> withdrawn;
    for (const auto& [key, pair] : m_overlaps) {
        if (before.contains(key)) continue;
        if (IsInPlay(pair.first) && IsInPlay(pair.second)) {
            tellBoth(pair, &ContactListener::OnTriggerEnter);
        } else {
            // Erased after the loop, since erasing here would invalidate its iterator. If the pair
            // still overlaps in the next step, it counts as new again.
            withdrawn.push_back(key);
        }
    }
    // What was never reported as entering is not reported as leaving either.
    for (const auto& key : withdrawn) m_overlaps.erase(key);
}

}  // namespace wl

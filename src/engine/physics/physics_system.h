#pragma once

#include <array>
#include <bitset>
#include <map>

#include "engine/physics/flight.h"
#include "engine/world/layer.h"
#include "engine/world/system.h"

namespace wl {

/// Keeps the enabled colliders and the thrown bodies, and makes the reports of each fixed step.
class PhysicsSystem : public System {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// Brought up to date with their objects.
    const Volumes& CurrentVolumes();

    void Push(Body& body, const Vec3& force);
    void EndFlight(const Body& body);

    void SetLayersTouch(Layer layer, LayerMask others, bool touch);
    bool LayersTouch(Layer a, Layer b) const { return !m_apart[a.Index()][b.Index()]; }

    void OnFixedStep() override;

private:
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    using Overlaps = std::map<std::pair<std::uint64_t, std::uint64_t>, Pair>;  // By the volumes' ids.

    void StepFlights();
    Overlaps FindOverlaps();
    void ReportOverlaps();

    Volumes m_volumes;
    std::uint64_t m_nextId = 0;
    Overlaps m_overlaps;
    Simulator m_simulator;
    std::vector<std::unique_ptr<Flight>> m_flights;
    std::array<std::bitset<Layer::kCapacity>, Layer::kCapacity> m_apart;
};

}  // namespace wl

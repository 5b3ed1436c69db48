/*
 * Decides which of a side's four placement shapes applies, finds the component for it and tests
 * points against its boxes. The kind follows from who holds the two lane towers.
 */
#include "battle_scene/placement/placement_area.h"

#include "battle/entity/entity_manager.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"

namespace wl {

PlacementArea::EKind PlacementArea::KindFor(ETeam eTeam, ETeam eTopOccu, ETeam eBotOccu) {
    // For Blue, a blue top tower and a red bottom one give Top. A tower held by nobody counts like
    // one held by the opponent.
    if (eTopOccu == eTeam) return eBotOccu == eTeam ? EKind::Total : EKind::Top;
    return eBotOccu == eTeam ? EKind::Bot : EKind::Base;
}

Ref<PlacementArea> PlacementArea::Find(ETeam eTeam, EKind eKind) {
    for (const Ref<PlacementArea>& area :
         World::Root().GetAllInTree<PlacementArea>(Search::IncludeInactive)) {
        if (area->m_eTeam == eTeam && area->m_eKind == eKind) return area;
    }
    return nullptr;
}

PlacementArea::EKind PlacementArea::KindNow(ETeam eTeam) {
    const EntityManager& manager = EntityManager::Instance();
    return KindFor(eTeam, manager.TowerHolder(ETowerType::Top), manager.TowerHolder(ETowerType::Bot));
}

bool PlacementArea::Contains(const Vec3& vPos) const {
    // A tap lands on the top of a collider or on its rim.
    constexpr float kRim = 0.05f;
    const Vec3 local = Obj().ToLocal(vPos);
    bool bInside = false;
    Obj().ForEach<BoxCollider>([&](const BoxCollider& box) {
        // How far the point lies outside the box on each axis, negative when inside. For a box 4
        // wide, a point 2.04 from its centre gives 0.04 and passes; 2.06 does not. Height is left
        // out.
        const Vec3 offset = glm::abs(local - box.m_center) - box.m_size / 2.f;
        bInside = bInside || (offset.x <= kRim && offset.z <= kRim);
    });
    return bInside;
}

}  // namespace wl

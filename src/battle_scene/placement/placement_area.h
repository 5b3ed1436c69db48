#pragma once

#include "base/team.h"
#include "engine/world/object.h"

namespace wl {

/// Where a side may place unit cards, which grows with the lane towers that it holds. One component on
/// each of a side's four area objects; its shape is that of the object's box colliders, which take the
/// player's taps. The master holds the other player's plays to the same shapes.
class PlacementArea : public Component {
public:
    enum class EKind { Base, Top, Bot, Total };

    /// The area that a side has, by the owners of the top and the bottom lane towers.
    static EKind KindFor(ETeam eTeam, ETeam eTopOccu, ETeam eBotOccu);
    /// That side's area of that kind, shown or not; empty in a scene without areas.
    static Ref<PlacementArea> Find(ETeam eTeam, EKind eKind);
    /// The side's area now, by the lane towers that the entity manager has.
    static EKind KindNow(ETeam eTeam);

    /// Whether the point lies over the area, seen from above.
    bool Contains(const Vec3& vPos) const;

    ETeam m_eTeam = ETeam::Neutral;
    EKind m_eKind = EKind::Base;
};

}  // namespace wl

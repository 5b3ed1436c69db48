/*
 * Lays a slowing area whose one timer serves both as its life and as the length of the slow.
 */
#include "battle/fields/turtle_field.h"

#include "battle/entity/entity_controller.h"

namespace wl {

void TurtleField::OnStart() {
    int nOwnerViewID = 0;
    float diameter = 0;
    // Begin wants a radius, so a diameter of 6 is passed as 3.
    if (ReadData(nOwnerViewID, m_eTeam, diameter, m_fSlowTime, m_fSlowValue))
        Begin(nOwnerViewID, diameter / 2);
}

void TurtleField::Affect(EntityController& entity) {
    // An entity that enters with 2 seconds left is slowed for 2.
    entity.SetCondition(m_Owner->TeamType, ECondition::MoveSpeed, m_fSlowTime, m_fSlowValue, 0, true, "",
                        false);
}

}  // namespace wl

/*
 * Runs a field's single action: the master applies it, the effect and sound play on any client,
 * and the timed removal follows.
 */
#include "battle/fields/field_effect.h"

#include "battle/entity/effects.h"

namespace wl {

void FieldEffect::OnStart() {
    if (!Initialize()) return;
    if (Room::IsMaster()) Excute();
    ShowEffect(m_strEffect, Obj().Position());
    PlaySound(m_strHitSound);
    StartRoutine(CoRemoveAfter(m_fDuration));
}

}  // namespace wl

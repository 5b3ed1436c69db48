/*
 * Sets up the wall's look, sound and camera shake, after the base call has worked out the card's
 * values.
 */
#include "battle/skills/skill_barrier.h"

#include "net/client/client_manager.h"

namespace wl {

void SkillBarrier::Initialize() {
    SkillCard::Initialize();
    // The look takes half the width: a box 4 wide is passed as 2.
    ShowLook(Obj().Get<BoxCollider>()->m_size.x / 2, Value(2));
    PlayStartSound();
    ClientManager::Instance().ShakeCamera();
}

}  // namespace wl

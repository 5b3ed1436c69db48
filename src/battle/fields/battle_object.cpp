/*
 * Supplies the steps that short-lived battle objects are built from: checking their data, arming,
 * moving, removal, and healing or pulling entities near them. CheckSide has to pass before Arm,
 * which picks the weapon layer from the side.
 */
#include "battle/fields/battle_object.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/world/clock.h"

namespace wl {

bool BattleObject::CheckSide(UnitAttackType eAtkType) {
    // Callers that have no kind of attack leave the default `All`, so for them the side alone
    // decides.
    if (IsSide(m_eTeam) && eAtkType != UnitAttackType::END) return true;
    Refuse("no such side or kind of attack");
    return false;
}

void BattleObject::Remove() {
    // The flag turns a second call into a no-op. Off the master it stays false, so a client that
    // becomes master later can still remove the object.
    if (!Room::IsMaster() || m_bDestroyed) return;
    m_bDestroyed = true;
    Room::Destroy(Obj());
}

Routine BattleObject::CoRemoveAfter(float seconds) {
    co_await Seconds(seconds);
    while (!Room::IsMaster()) co_await NextFrame();
    Remove();
}

void BattleObject::Arm(Collider& trigger) {
    ComUtil::SetWeaponLayer(Obj(), m_eTeam);
    trigger.SetEnabled(true);
}

void BattleObject::PlaySound(std::string_view name) {
    if (!name.empty()) SoundManager::Instance().MakeSFX(name, &Obj());
}

void BattleObject::MoveForward(float speed) {
    // The frame's time makes the speed one per second: 5 at a frame of 0.02 seconds moves the
    // object 0.1.
    Obj().SetPosition(Obj().Position() + Obj().Forward() * speed * Clock::Delta());
}

Ref<EntityController> EntityOf(const Collider& collider) { return collider.Obj().Get<EntityController>(); }

void HealAround(const Vec3& center, ETeam eTeam, float radius, float amount) {
    for (const auto& ally : EntityManager::Instance().FindTeamList(center, eTeam, radius)) {
        ally->ReceiveHeal(eTeam, Truncate(amount), "ef_qel_hill1", ComType::DM_POINT_ROOT);
    }
}

void Pull(EntityController& entity, const Vec3& center, float step) {
    // MoveTowards ends at the centre when the step is longer than the way left, so the entity
    // never swings past it.
    entity.Obj().SetPosition(MoveTowards(entity.GetPosition(), center, step));
}

}  // namespace wl

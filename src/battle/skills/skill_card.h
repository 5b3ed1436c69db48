#pragma once

#include <array>
#include <string_view>

#include "battle/entity/entity_manager.h"
#include "battle/fields/battle_object.h"
#include "core/common/com_type.h"
#include "core/tables/table_master_skill.h"
#include "engine/physics/collider.h"

namespace wl {

/// Base of the object that a played skill card becomes. It turns the card's row and level into five
/// values, to which each skill gives its own meaning. Data: key, side, level.
class SkillCard : public BattleObject, public ContactListener {
public:
    SkillCard() { Handle("RpcHitEffect", Sender::Master, &SkillCard::RpcHitEffect); }

protected:
    static constexpr int kKnockback = 1 << ComType::ATK_EFF_KNOCKBACK;

    /// An override of either calls the base first.
    virtual void Initialize();
    virtual void UpdatePerFrame() { FollowPose(); }

    virtual void CheckLevel();
    /// An entity of another side has entered the trigger; called on the master.
    virtual void OnEnemyContact(EntityController& /*enemy*/) {}
    /// Has every client run `SetRpcHitEffect`.
    void SetHitEffect(const Vec3& vPos) { CallAll("RpcHitEffect", vPos); }
    virtual void SetRpcHitEffect(const Vec3& /*vPos*/) {}
    virtual void Clear() { Remove(); }

    /// The value of an effect slot, 1 to 5, at the card's level.
    float Value(int slot) const { return m_fLvUpValue[slot - 1]; }

    // Set-up

    void PlayStartSound() { PlaySound(m_TblInfo->_sound_skill_start); }
    void ShowLook(float radius, float seconds, float length = 0);
    /// Turns the object toward the other side's end of the field.
    void FaceEnemy();

    // Time

    /// Adds the frame to `m_fProcTime`, and tells whether that is now past the limit.
    bool Outlasts(float seconds);
    void LiveFor(float seconds);

    // Acting. The lists are of those within the radius, and empty on any client but the master.

    EntityList Allies(float radius) const;
    EntityList Enemies(float radius) const;
    EntityList EnemiesAndTowers(float radius) const;
    void Hit(EntityController& enemy, float damage, int effectBits = 0) const;
    void HitHalvedForTowers(EntityController& enemy, float damage, int effectBits = 0) const;
    void Debuff(EntityController& enemy, ECondition kind, float seconds, float value,
                std::string_view effect = "") const;
    static bool IsTower(const EntityController& entity);

    Ref<EntityManager> m_EntityMgr;
    TORVA::TBL::table_master_skill::Row m_TblInfo;
    int m_nLevel = 0;
    float m_fProcTime = 0;

private:
    void OnStart() final;
    void OnFrame() final { UpdatePerFrame(); }
    void OnTriggerEnter(Collider& other) final;
    void RpcHitEffect(const Vec3& vPos) { SetRpcHitEffect(vPos); }

    std::array<float, 5> m_fLvUpValue{};
};

}  // namespace wl

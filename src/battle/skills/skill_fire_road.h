#pragma once

#include "battle/entity/entity_controller.h"
#include "battle/skills/skill_card.h"

namespace wl {

/// A strip of flames that sets whoever enters alight, to the harm of those who stand close.
/// Values: length, seconds, damage a second, seconds of burning, damage a second to neighbours.
class SkillFireRoad : public SkillCard {
    static constexpr float kSpreadRange = 0.3f;

    void Initialize() override {
        SkillCard::Initialize();
        m_Collider = Obj().Get<BoxCollider>();
        m_Collider->m_center.z = Value(1) / 2;
        m_Collider->m_size.z = Value(1);
        FaceEnemy();
        ShowLook(m_Collider->m_size.x / 2, Value(2), Value(1));
        PlayStartSound();
        Arm(*m_Collider);
    }

    void UpdatePerFrame() override {
        SkillCard::UpdatePerFrame();
        LiveFor(Value(2));
    }

    void OnEnemyContact(EntityController& enemy) override {
        if (IsTower(enemy)) return;
        Hit(enemy, Value(3));
        Debuff(enemy, ECondition::DOT, Value(4), Value(3), "ef_qel_burn");
        enemy.SetCondition(m_eTeam, ECondition::TransDamage, Value(4), Value(5), kSpreadRange, true, "",
                           false);
    }

    Ref<BoxCollider> m_Collider;
};

}  // namespace wl

#pragma once

#include "battle/skills/skill_card.h"

namespace wl {

class MeshRenderer;

/// A trap that only its own side sees. It arms itself after a second, and goes off when an enemy comes
/// within half its radius or its time is up. Values: radius, damage, seconds.
class SkillMine : public SkillCard {
public:
    Ref<MeshRenderer> m_Renderer;  ///< Hidden at first.

private:
    void Initialize() override;
    void UpdatePerFrame() override;
    void OnEnemyContact(EntityController& enemy) override;
    void SetRpcHitEffect(const Vec3& vPos) override;

    Routine CoEnable();
    void Explosion();

    Ref<SphereCollider> m_Collider;
    bool m_bExplosion = false;
};

}  // namespace wl

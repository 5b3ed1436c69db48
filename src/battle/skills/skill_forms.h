#pragma once

#include "battle/skills/skill_card.h"

namespace wl {

/// A round patch of ground, the first value across, that acts on each enemy who enters it.
class AreaSkill : public SkillCard {
protected:
    virtual float Lifetime() const = 0;

    void Initialize() override {
        SkillCard::Initialize();
        m_Collider = Obj().Get<SphereCollider>();
        m_Collider->m_radius = Value(1) / 2;
        ShowLook(ShownRadius(), Lifetime());
        Arm(*m_Collider);
        PlayStartSound();
    }
    void UpdatePerFrame() override {
        SkillCard::UpdatePerFrame();
        LiveFor(Lifetime());
    }

    Ref<SphereCollider> m_Collider;

private:
    virtual float ShownRadius() const { return m_Collider->m_radius; }
};

/// Acts at once within the first value, and lingers only for its look and sound.
class InstantSkill : public SkillCard {
protected:
    explicit InstantSkill(float lifetime) : m_lifetime(lifetime) {}

private:
    virtual void Cast() = 0;

    void Initialize() override {
        SkillCard::Initialize();
        ShowLook(Value(1), m_lifetime);
        PlayStartSound();
        Cast();
    }
    void UpdatePerFrame() override {
        SkillCard::UpdatePerFrame();
        LiveFor(m_lifetime);
    }

    float m_lifetime;
};

/// Falls from the sky, after a warning, on every enemy within the first value.
class StrikeSkill : public SkillCard {
protected:
    explicit StrikeSkill(float delay) : m_delay(delay) {}

    void Initialize() override;

private:
    virtual void Strike(EntityController& enemy) = 0;

    void UpdatePerFrame() override;

    float m_delay;
    int m_nStep = 0;  ///< 1 once it has struck.
};

/// A ball that runs toward the other side, as far as the first value, through whatever it touches.
class RollingSkill : public SkillCard {
public:
    float m_fSpeed = 5;

protected:
    void Initialize() override;

private:
    /// Called on the master.
    virtual void EndRun() = 0;

    void UpdatePerFrame() override;

    Vec3 m_vFirstPos;
};

}  // namespace wl

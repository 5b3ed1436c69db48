#pragma once

#include <string_view>

#include "battle/entity/entity_controller.h"

namespace wl {

/// The colour of the burst in which a unit appears, the same for both sides.
enum class SpawnTint { Purple, Red, Blue, Green };

/// How a unit makes for the enemy's base.
enum class Patrol {
    Lanes,     ///< On foot, by way of the nearest lane.
    Straight,  ///< With the ground state, but skipping the lanes.
    Air,
};

/// What all the units of the cards share. Data: key, side, level.
class UnitController : public EntityController {
public:
    void Initialize() final;
    void InitFSMState() override;

    /// Leads a flier by turning it; the frame update carries it forward.
    void SetDestination(const Vec3& vTarget) override;

protected:
    struct Traits {
        SpawnTint tint;
        Patrol patrol = Patrol::Lanes;
        bool turnsOnly = false;
        bool findsFirePoint = false;  ///< Whatever kind of attack its row names.
    };

    explicit UnitController(const Traits& traits) : m_traits(traits) {}

    /// What the class adds to the set-up, before it first thinks.
    virtual void InitSpecial() {}
    virtual std::shared_ptr<AIStateBase> MakeChase() { return nullptr; }

    /// The first upgrade unlocks a unit's special, also for those already on the field.
    bool HasSpecial() const { return m_nLevel != 0; }
    /// On the master, creates a room object of a template under "Prefabs/".
    static void Spawn(std::string_view name, const Vec3& position, NetValues data, const Quat& rotation = {});
    /// The melee hit as a splash around the target, with a condition or `END`.
    void Splash(std::string_view effect, ECondition eCondition = ECondition::END, float fTime = 0,
                float fValue = 0, std::string_view conditionEffect = {});
    static void RemoveEffect(Ref<Object>& effect);

private:
    std::shared_ptr<AIStateBase> MakePatrol() const;

    Traits m_traits;
};

/// A unit whose skill is ready a cooldown after its creation or its last use.
class CooldownUnit : public UnitController {
public:
    void AIUpdate() override;

protected:
    using UnitController::UnitController;

    bool IsSkillReady() const { return HasSpecial() && m_fSkillCoolTime < m_fSkillElapsedTime; }

    float m_fSkillElapsedTime = 0;
};

}  // namespace wl

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/ai/ai_base.h"
#include "battle/entity/entity_base.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"

namespace wl {

class Body;
class DamageShield;
class EntityManager;
class HUDController;
class PathAgent;
class ResourceManager;

/// The networked base of everything that takes part in a battle. The master decides: an action `X` sends
/// "RpcX", whose handler applies the effect, `SetRpcX`, on each client. Only the pose is streamed; both
/// clients work out HP from the same hits and heals.
///
/// A subclass's `Initialize` sets `EntityType`, key, team and level, calls `InitModel` and this class's
/// `Initialize`, builds its states and sets `IsInitialized`.
class EntityController : public AIBase, public ContactListener {
public:
    EntityController();
    ~EntityController() override;

    // Set-up and frame

    void Initialize() override;
    virtual void InitHUD();
    virtual void InitFSMState() {}
    void InitUnitData();
    void InitPathFinding();
    void AIUpdate() override;
    virtual void OnAnimEvent(std::string_view strAnimEvent);
    virtual void SetLevel(int nLevel);
    virtual void LevelupComplete(int nLevel);

    // Thinking

    void AIStateProc() override;
    /// Starts the thinking afresh; only on the master, and only for the living.
    void AIProcStart();
    void AIStop();
    virtual void SetTransition(ETransition eTransition);
    virtual void RpcTransition(ETransition eTransition);
    void SetTargetController(EntityController* cTarget) { m_Target = cTarget; }

    // Moving

    virtual void SetDestination(const Vec3& vTarget);
    virtual void Trace();
    virtual void RpcTrace(float fSpeed);
    virtual void TraceEnd();
    virtual void RpcTraceEnd();
    virtual void ChangeMoveSpeed();
    /// Turns, about the vertical only, to the target or to the point.
    void AttackRotation();
    void AttackRotation(const Vec3& vPos);
    void LookAtRotation();

    // Attacking

    virtual void AttackStart();
    virtual void RpcAttackStart() { SetRpcAttackStart(); }
    virtual void SetRpcAttackStart();
    /// The melee hit, at the animation's "atk".
    virtual void Attack();
    virtual void AttackEnd();
    virtual void ChangeAttackSpeed();
    /// The shot, at the animation's "fire".
    virtual void ArrowShot();

    // Skills

    virtual bool IsEnableSkill() { return false; }
    virtual void ActiveSkill();
    virtual void ActiveSkill(const Vec3& vPos);
    virtual void RpcActiveSkill() { SetRpcSkillStart(); }
    virtual void RpcActiveSkill(const Vec3& vPos) { SetRpcSkillStart(vPos); }
    virtual void SetRpcSkillStart();
    virtual void SetRpcSkillStart(const Vec3& vPos);
    virtual void SkillEnd();
    void RpcSkillEnd();
    virtual void SetRpcSkillEnd();

    // Being hit. The master calls `Hitted`, `SetCondition` and `ReceiveHeal`.

    virtual void Hitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff = 0,
                        const std::string& strHitEff = {});
    virtual void RpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                           const std::string& strHitEff);
    /// The damage rule; returns the damage taken.
    virtual int SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                             const std::string& strHitEff);
    void CheckAttackEffect(ETeam eAtkTeam, int nAtkEffect, int nAtkValue);
    void ActiveHitEffect(const std::string& strHitEff);
    virtual Routine CoDie();

    virtual void SetCondition(ETeam eAtkTeam, ECondition eCondition, float fTime, float fValue, float fRange,
                              bool bDebuff, const std::string& strEffName, bool bEffParentRot);
    virtual void RpcCondition(ETeam eAtkTeam, ECondition eCondition, float fTime, float fValue, float fRange,
                              bool bDebuff, const std::string& strEffName, bool bEffParentRot);
    void AddCondition(std::shared_ptr<BaseCondition> cCondition);
    void DelCondition(ECondition eCondition);
    void ClearDebuff();
    /// Shows the pose of that number.
    virtual void ChangeState(int nState);
    void AttachShield(int nHp, float fTime);
    void DetachShield();

    void ReceiveHeal(ETeam eAtkTeam, int nValue, const std::string& strEffName,
                     const std::string& strEffPoint);
    virtual void RpcReceiveHeal(ETeam eAtkTeam, int nValue, const std::string& strEffName,
                                const std::string& strEffPoint);

    // Questions

    bool IsUnableControl() const;
    bool IsUnableAttack() const;
    bool IsNoTarget() const { return !IsInitialized || m_bDie || IsInvisible; }
    bool IsProcSkill() const { return m_bSkillActivate; }
    static bool IsMaster() { return Room::IsMaster(); }
    /// The number of the player who owns the object; 0 when it is the room's.
    int Owner() const { return View().OwnerId(); }
    Object& GetTransform() const { return Obj(); }
    Vec3 GetPosition() const { return Obj().Position(); }
    EntityBase* GetEntity() const { return m_Entity.get(); }
    float GetCorrectDistance() const { return m_fCorrectDistance; }
    /// From the point to this entity's edge.
    float DistanceFrom(const Vec3& vPos) const { return Distance(vPos, GetPosition()) - m_fCorrectDistance; }
    float Stat(EEntityStat eStat) const { return m_Entity ? m_Entity->GetStatValue(eStat) : 0; }
    int MaxHP() const { return Truncate(Stat(EEntityStat::HP)); }
    /// Not for a summoner, which has none.
    const TORVA::TBL::table_unit_values& Row() const { return *m_Entity->GetTableData(); }

    void SetInSwarm(bool bInSwarm) { IsInSwarm = bInSwarm; }
    void SetInSpiderWeb(bool bInWeb) { IsInSpiderWeb = bInWeb; }

    int OwnerID = 0;
    int ViewID = 0;
    bool IsInitialized = false;
    ETeam TeamType = ETeam::Red;
    EEntityType EntityType = EEntityType::Summoner;
    UnitAttackType UnitType = UnitAttackType::All;
    bool IsAirborne = false;
    bool IsInvisible = false;
    bool IsInSwarm = false;  ///< Out of reach of ranged and flying attackers.
    bool IsInSpiderWeb = false;

    int m_nHP = 0;
    int m_nLevel = 0;
    int m_nTableKey = 0;
    bool m_bTrace = false;
    float m_fDetectRange = 0;
    float m_fAttackRange = 0;
    float m_fSkillCoolTime = 0;
    Ref<EntityController> m_Target;
    Ref<Object> m_tfPointBreast;
    Ref<Object> m_tfPointRoot;
    Ref<Object> m_tfFirePoint;
    Ref<HUDController> m_HUD_HP;
    Ref<DamageShield> m_Shield;

protected:
    /// Sets the model up from key, team and level. False, with the object refused, when they do not fit.
    [[nodiscard]] bool InitModel(std::unique_ptr<EntityBase> cEntity);
    /// Adds patrol, chase, attack and die with their transitions. `chase` replaces the plain one.
    void AddCreatureStates(std::shared_ptr<AIStateBase> patrol, std::shared_ptr<AIStateBase> chase = nullptr);
    /// Adds a gauge made by `UIManager::LoadHUD` that follows the anchor; without one, the gauge is not kept.
    void AttachGauge(Object& gauge, const Ref<Object>& anchor);

    /// Stops, faces the target and attacks, whatever the timer says.
    void BeginAttack();
    /// On the master, with a target and a fire point: creates the projectile of that template there, with
    /// the six items of a homing arrow followed by `more`.
    void Shoot(std::string_view strArrow, std::string_view strEffect, const NetValues& more = {});
    /// The same after turning to the target.
    void AimAndShoot(std::string_view strArrow, std::string_view strEffect, const NetValues& more = {});

    /// The start of a death: stop, fall, hide the gauge, leave the registry, cry out.
    void BeginDeath();
    /// The common death up to the removal of the body. It ends only on the master.
    Routine CoFall();
    /// Ends at once on the master. Elsewhere it waits, since the master may leave with its work undone.
    static Routine CoUntilMaster();

    /// Logs a remote call whose arguments do not fit. Returns `bFits`.
    static bool Accept(bool bFits, std::string_view strCall);
    bool IsShelteredFrom(UnitAttackType eAtkType) const;
    void ShowHP();
    void ShowGauge(bool bShow);
    void PlaySoundHere(const std::string& strSound) const;

    Ref<Object> m_Trans;
    std::unique_ptr<EntityBase> m_Entity;
    Ref<Animator> m_Animator;
    AnimStateInfo m_AnimStateInfo;
    Ref<Body> m_Rigid;
    Ref<Collider> m_Collider;
    Ref<PathAgent> m_PathAgent;
    Ref<EntityManager> m_EntityMgr;
    Ref<ResourceManager> m_ResMgr;

    void OnDestroy() override;
    /// Lets a class put right what a routine of its own left half done.
    virtual void OnRoutinesStopped() {}

private:
    void OnCollisionBegin(Collider& other) override;
    void InitCreatureBody();
    void Fly();
    bool HasCondition(ECondition eCondition) const;
    void SetAgentSpeed(float fSpeed);
    void StandStill();
    void Kill(ETeam eKillerTeam);

    /// The skill's motion has ended here, and the master has not said so yet.
    bool m_bSkillEndDue = false;
};

}  // namespace wl

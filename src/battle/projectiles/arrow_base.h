#pragma once

#include <string>

#include "battle/projectiles/projectile.h"

namespace wl {

/// The homing arrow: flies at its target's breast and hits on touching or reaching it.
/// Data: side, kind of attack, the target's view id, damage, attack-effect bits, flying effect.
class ArrowBase : public Projectile {
public:
    ArrowBase() { Handle("RpcHitEffect", Sender::Master, &ArrowBase::RpcHitEffect); }

protected:
    bool Initialize() override { return ReadArrowData(); }
    void UpdatePerFrame() override;
    /// The arrow has arrived.
    virtual void CheckDamage();

    /// Shows the explosion on every client, which ends the arrow.
    void SetHitEffect(const Vec3& vPos) { CallAll("RpcHitEffect", vPos); }
    virtual void SetRpcHitEffect(const Vec3& vPos);

    /// Reads the common items, and after them those of a subclass.
    template <class... More>
    bool ReadArrowData(More&... more) {
        int nTargetViewID = 0;
        std::string effect;
        if (!ReadData(m_eTeam, m_eAtkType, nTargetViewID, m_fDamage, m_nHitEffNum, effect, more...))
            return false;
        AimAt(nTargetViewID);
        return Launch(effect);
    }

    Ref<EntityController> m_Target;
    std::string m_strExplosionEffect;

private:
    void AimAt(int nTargetViewID);
    void RpcHitEffect(const Vec3& vPos) { SetRpcHitEffect(vPos); }
    void OnTriggerEnter(Collider& other) override;

    Ref<Object> m_TargetPoint;
};

}  // namespace wl

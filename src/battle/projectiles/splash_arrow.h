#pragma once

#include "battle/projectiles/arrow_base.h"

namespace wl {

/// A homing arrow that hits every enemy around its target.
/// Further data: radius, explosion effect, the target's point at which that shows.
class SplashArrow : public ArrowBase {
    bool Initialize() override;
    void CheckDamage() override;

    float m_fRange = 0;
    Ref<Object> m_tfExplosionPoint;
};

}  // namespace wl

#pragma once

#include "engine/world/object.h"

namespace wl {

/// Jolts the battle camera when something heavy happens. Each jolt undoes its own offset, so the camera
/// may be moved by something else meanwhile.
class CamShake : public Component {
public:
    void Initialize();
    /// Shakes for `m_fTime` from now on.
    void Act();

    float m_fTime = 0.2f;
    float m_fMoveDist = 5;  ///< The largest offset of one jolt.

private:
    void OnStart() override { m_Trans = Obj(); }
    void OnFrame() override;
    Routine CoShake();

    Ref<Object> m_Trans;
    Vec3 m_vPos;
    float m_fProcTime = 0;
    bool m_bAct = false;
};

}  // namespace wl

#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

/// Beside a collider of a spawn area: reports a tap on it, at most once in half a second.
class GroundSpawnEvent : public Component {
public:
    void Initialize(Callback<Vec3> cbSpawnPos);
    void OnClick();
    void ClickEnabled() { m_bFlagClick = false; }

private:
    void OnCreate() override;

    Callback<Vec3> m_Callback;
    bool m_bFlagClick = false;
};

}  // namespace wl

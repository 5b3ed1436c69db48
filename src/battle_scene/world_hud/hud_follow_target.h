#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Camera;

/// Keeps a widget over a point of the field, and goes when that point does.
class HUDFollowTarget : public Component {
public:
    using OnVisibilityChange = Callback<bool>;

    bool IsVisible() const { return m_nVisible == 1; }

    Ref<Object> m_Target;
    Ref<Camera> m_CamGame;
    Ref<Camera> m_CamUI;
    bool m_bDisableIfInvisible = true;  ///< Hides the children while the point is off screen.
    bool m_bDestroyWithTarget = true;   ///< Also goes when it starts without a point.
    bool m_bEnable = true;
    OnVisibilityChange m_OnChange;

private:
    void OnStart() override;
    /// Late, so that the widget does not trail a frame behind what it follows.
    void OnLateFrame() override { Follow(); }

    void Follow();
    void SetVisible(bool bVisible);

    int m_nVisible = -1;  ///< Until the first look.
};

}  // namespace wl

/*
 * Maps the target's position through the game camera's viewport into the UI camera's space, moves
 * the widget there, and calls `SetVisible` only when the visibility changes.
 */
#include "battle_scene/world_hud/hud_follow_target.h"

#include "engine/render/camera.h"

namespace wl {

void HUDFollowTarget::OnStart() {
    if (!m_Target) return m_bDestroyWithTarget ? Obj().Destroy() : SetEnabled(false);
    if (!m_CamGame) m_CamGame = Camera::ForLayer(m_Target->GetLayer());
    if (!m_CamUI) m_CamUI = Camera::ForLayer(Obj().GetLayer());
    Follow();
}

void HUDFollowTarget::Follow() {
    if (!m_Target || !m_CamUI) return Obj().Destroy();
    if (!m_bEnable || !m_CamGame) return;

    const Vec3 seen = m_CamGame->WorldToViewport(m_Target->Position());
    // A point behind a perspective camera can still project into the 0 to 1 range, so its depth
    // must be positive.
    const bool bInFront = seen.z > 0 || m_CamGame->lens.orthographic;
    const bool bVisible = bInFront && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    if (bVisible) {
        Vec3 place = m_CamUI->ViewportToWorld(seen);
        if (const Ref<Object> parent = Obj().Parent()) place = parent->ToLocal(place);
        Obj().SetLocalPosition({place.x, place.y, 0});
    }
    // The initial -1 equals neither 0 nor 1, so the first look always reports.
    if (m_nVisible != static_cast<int>(bVisible)) SetVisible(bVisible);
}

void HUDFollowTarget::SetVisible(bool bVisible) {
    m_nVisible = bVisible;
    if (m_bDisableIfInvisible) {
        for (const Ref<Object>& child : Obj().Children()) child->SetActive(bVisible);
    }
    m_OnChange(bVisible);
}

}  // namespace wl

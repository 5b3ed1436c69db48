/*
 * Hands a tap on a spawn spot to its callback, with the pointer's last hit point, and ignores
 * further taps while its lock lasts.
 */
#include "battle_scene/placement/ground_spawn_event.h"

#include "battle_scene/placement/input_to_event.h"

namespace wl {

void GroundSpawnEvent::OnCreate() {
    DeclareMessage("OnClick", [this] { OnClick(); });
}

void GroundSpawnEvent::Initialize(Callback<Vec3> cbSpawnPos) {
    m_Callback = std::move(cbSpawnPos);
    m_bFlagClick = false;
}

void GroundSpawnEvent::OnClick() {
    constexpr float kLockSeconds = 0.5f;
    if (m_bFlagClick || !m_Callback) return;
    // Locked before the callback runs, so a tap raised from within it is dropped.
    m_bFlagClick = true;
    CallAfter(kLockSeconds, [this] { ClickEnabled(); });
    m_Callback(InputToEvent::inputHitPos);
}

}  // namespace wl

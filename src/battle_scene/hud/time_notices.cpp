/*
 * Checks the match state each frame and gives the pending notices strictly in list order, at most
 * one a frame. Only the front entry is tested, so a later step waits for those before it.
 */
#include "battle_scene/hud/time_notices.h"

#include "battle_scene/hud/battle_hud.h"
#include "core/player/ingame_state.h"
#include "core/sound/sound_manager.h"

namespace wl {

void TimeNotices::OnFrame() {
    const IngameState* state = m_Hud->m_GameState;
    if (!state || m_listPending.empty() || !state->HasStep(m_listPending.front().eStep)) return;
    Give(m_listPending.front());
    // `Give` works on a reference into the list, so the entry may go only after it returns.
    m_listPending.erase(m_listPending.begin());
}

void TimeNotices::Give(const Notice& notice) {
    constexpr float kSeconds = 3;
    notice.goAnnouncement->SetActive(true);
    notice.goAnnouncement->Destroy(kSeconds);
    if (notice.goShow) notice.goShow->SetActive(true);
    if (notice.goHide) notice.goHide->SetActive(false);
    SoundManager::Instance().MakeSFX("ingame_battle_message");
}

}  // namespace wl

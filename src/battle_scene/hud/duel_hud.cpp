/*
 * Extends the common battle page's opening and emoticon click with the two named banners and the
 * emoticon desk.
 */
#include "battle_scene/hud/duel_hud.h"

#include <fmt/core.h>

#include "battle_scene/hud/battle_emoticon.h"
#include "core/player/user_info.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {

void DuelHud::CInnerPlayers::Show(const CUserInfo& cInfo, bool bMine) const {
    sprCountry->SetSprite(cInfo.country);
    lbLevel->SetText(fmt::format("LV.{}", cInfo.nLevel));
    lbNickname->SetText(cInfo.nNickname);
    goMine->SetActive(bMine);
}

void DuelHud::Open() {
    BattleHud::Open();
    // The keys come from a virtual method, so a derived page can put its own set on the desk.
    m_Emoticon->Initialize(GetEmoticonKeys());
}

void DuelHud::OnClickEmoticon(int nIndex) {
    BattleHud::OnClickEmoticon(nIndex);
    m_Emoticon->OnClickToggle();
}

}  // namespace wl

#pragma once

#include "battle_scene/hud/battle_hud.h"

namespace wl {

class BattleEmoticon;
struct CUserInfo;

/// A HUD for a battle against someone with a name: it adds the two banners and the emoticon desk.
class DuelHud : public BattleHud {
public:
    struct CInnerPlayers {
        Ref<Sprite> sprCountry;
        Ref<Label> lbLevel;
        Ref<Label> lbNickname;
        Ref<Object> goMine;  ///< Marks the player's own banner.

        void Show(const CUserInfo& cInfo, bool bMine) const;
    };
    enum Banner { kBlueBanner, kRedBanner };

    void Open() override;
    /// Closes the desk as well.
    void OnClickEmoticon(int nIndex) override;

    std::array<CInnerPlayers, 2> m_Players;  ///< Indexed by `Banner`.
    Ref<BattleEmoticon> m_Emoticon;
};

}  // namespace wl

#pragma once

#include "battle_scene/hud/duel_hud.h"

namespace wl {

class ClientManager;

/// The HUD of a match against another player or the league's bot.
class UIBattleMain : public DuelHud {
public:
    void Initialize() override;

private:
    void InitPlayers() override;
    /// The deck that the server seated this player with, which the other side holds him to, so that every
    /// play of it is one that it takes.
    std::vector<int> GetDeckKeys() const override;

    Ref<ClientManager> m_ClientMgr;
};

}  // namespace wl

#pragma once

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle_scene/hud/battle_hud.h"
#include "bot/league/bot_ai.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "engine/nav/path_agent.h"
#include "engine/room/room.h"
#include "net/client/client_manager.h"
#include "support/game_test.h"
#include "support/match_play.h"
#include "support/sign_in.h"

namespace wl {

/// A signed-in player in the lobby.
class MatchTest : public GameTest {
protected:
    /// The places in the hand.
    enum Card { kMinions, kBear, kFox, kBoulder };

    MatchTest() { SignIn(*this, "Ann"); }

    /// A bot match in which the bot does nothing, with the hand above.
    void StartQuietMatch() {
        SeekMatch(*this);
        WaitFor("m_goVS");
        // Too late for the server to object, and a bot holds nobody to the deck of his seat. The card without
        // a row is left out of the hand.
        DataManager::Instance().m_MyInfo.ready_decks = {
            {.deck_key = 1004}, {.deck_key = 1002}, {.deck_key = 9999}, {.deck_key = 108}};
        ClientManager::Instance().SetSeatedDeck(DataManager::Instance().GetReadyDeckList());
        ASSERT_TRUE(RunUntil([] { return BattleHud::OnScreen(); }));
        World::FindComponent<BotAI>()->StopGame();
        for (const auto& entity : EntityList(EntityManager::Instance().GetControllerList(ETeam::Red))) {
            if (entity->Obj().Get<PathAgent>()) Room::Destroy(entity->Obj());
        }
    }

    static BattleHud& Hud() { return *BattleHud::OnScreen(); }
    static const BattleCard& Info(Card card) { return Hud().GetCardInfo(card); }
    static void SetMana(int nMana) { Hud().OnCallbackUpdateCost(nMana); }
    static void Raise(const CEventBase& event) { CEventManager::Instance().ExcuteEvent(event); }
    std::vector<SeenEntity> MyCreatures() { return CreaturesOf(*this, ETeam::Blue); }
};

}  // namespace wl

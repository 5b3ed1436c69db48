#pragma once

#include "core/player/data_manager.h"
#include "support/game_test.h"
#include "support/sign_in.h"

namespace wl {

/// Ann, a new player, in the lobby.
class LobbyFlow : public GameTest {
protected:
    LobbyFlow() { SignIn(*this, "Ann"); }

    static CAccount& Me() { return DataManager::Instance().m_MyInfo; }

    /// Taps, and lets the answer arrive and the popup settle.
    static void Press(Player& player, std::string_view button, std::size_t index = 0) {
        player.Tap(button, index);
        player.Wait(0.3);
    }
    void Press(std::string_view button, std::size_t index = 0) { Press(*this, button, index); }

    /// Reads the message and presses its button.
    std::string Acknowledge() {
        WaitFor("PopupMessage");
        std::string text = Text("PopupMessage/description");
        Press("PopupMessage/OnClickOK");
        return text;
    }

    std::vector<std::string> Texts(std::string_view label) {
        std::vector<std::string> texts;
        for (const Seen& seen : FindAll(label)) texts.push_back(seen.text);
        return texts;
    }

    void ComeBackLater() {
        RestartGame();
        Load("Loding");
        EnterLobby(*this);
    }

    /// What the lobby shows now must be what the server has kept.
    void ExpectTheSameAfterARestart() {
        const auto state = [this] {
            Wait(1);
            std::vector<std::string> lines = Texts("PageLobby/m_CardName");
            for (const auto& text : Texts("PageLobby/m_InvenDesc")) lines.push_back(text);
            for (const char* label : {"m_Gold", "m_Gem", "m_Level", "m_ExpText", "m_League_Point"}) {
                lines.push_back(Text(std::string("TopBar/") + label));
            }
            return lines;
        };
        EXPECT_EQ(Missing(), std::vector<std::string>{});
        const auto before = state();
        ComeBackLater();
        EXPECT_EQ(state(), before);
    }
};

}  // namespace wl

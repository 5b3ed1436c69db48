#pragma once

#include "flows/sub_page_test.h"

namespace wl {

/// For the top bar and the popups that it opens.
class LobbyFlow : public SubPageTest {
protected:
    using SubPageTest::SubPageTest;
    static CAccount& Me() { return DataManager::Instance().m_MyInfo; }

    using SubPageTest::Press;
    static void Press(Player& player, std::string_view button, std::size_t index = 0) {
        player.Tap(button, index);
        player.Wait(0.3);
    }

    /// Reads the message and presses its button.
    std::string Acknowledge() {
        WaitFor("PopupMessage");
        std::string text = Text("PopupMessage/description");
        Press("PopupMessage/OnClickOK");
        return text;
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
        ComeBack();
        EXPECT_EQ(state(), before);
    }
};

}  // namespace wl

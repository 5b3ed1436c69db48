#pragma once

#include <gmock/gmock.h>

#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "engine/services/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/world/world.h"
#include "server/store/rows.h"
#include "support/game_test.h"
#include "support/sign_in.h"

namespace wl {

inline void ExpectTextsFit(const std::string& name) {
    for (const Ui::ShownWidget& widget : Ui::ShownWidgets()) {
        const Ref<Label> label = widget.object->Get<Label>();
        EXPECT_TRUE(!label || label->Fits()) << widget.path << " in " << name;
    }
}

/// Ann in the lobby, on a new account.
class SubPageTest : public GameTest {
protected:
    explicit SubPageTest(TestServerDef server = {}) : GameTest({}, server) {
        SignIn(*this, "Ann");
        m_sid = DataManager::Instance().m_MyInfo.nSID;
    }
    void TearDown() override { EXPECT_EQ(Missing(), std::vector<std::string>{}); }

    /// Starts the game anew, so that it shows what the server has stored.
    void ComeBack() {
        Wait(0.1);
        RestartGame();
        Load("Loding");
        EnterLobby(*this);
    }
    void ComeBackWith(const std::function<void(server::Account&)>& edit) {
        m_server.EditAccount(m_sid, edit);
        ComeBack();
    }

    /// Taps, and waits for whatever slides, pops up or counts.
    void Press(std::string_view widget, std::size_t index = 0) {
        Tap(widget, index);
        Wait(0.7);
    }

    std::vector<std::string> Texts(std::string_view widget) {
        std::vector<std::string> texts;
        for (const Seen& seen : FindAll(widget)) texts.push_back(seen.text);
        return texts;
    }
    std::pair<int, int> GoldAndGems() { return {std::stoi(Text("m_Gold")), std::stoi(Text("m_Gem"))}; }

    /// Checks that no label on screen is cut short, and takes a screenshot.
    void Inspect(const std::string& name) {
        ExpectTextsFit(name);
        Shot(name + (ComUtil::GetLanguage() == Language::Korean ? "_ko" : "_en"));
    }

    std::int64_t m_sid = 0;
};

/// The same, in each of the languages that the game is written in.
class SubPageLanguageTest : public SubPageTest, public testing::WithParamInterface<Language> {
protected:
    SubPageLanguageTest() { Prefs::SetInt(ComType::PREF_LANGUAGE, static_cast<int>(GetParam())); }
};

}  // namespace wl

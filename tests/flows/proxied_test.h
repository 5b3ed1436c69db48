/*
 * Puts a proxy in the path of the web API calls of a player who is already signed in, and gives
 * its tests shortcuts to raise an event and to win a match.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/common/settings.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "flows/sub_page_test.h"
#include "support/meddling_proxy.h"

namespace wl {

/// Ann in the lobby, with a proxy between her and the web API.
class ProxiedTest : public SubPageTest {
protected:
    ProxiedTest() { UseProxy(); }

    // The base class signs in before this runs, so the sign-in itself bypasses the proxy.
    void UseProxy() { Settings::Current().apiUrl = Settings::ForServer(m_proxy.Address()).apiUrl; }
    static void Raise(const CEventBase& cEvent) { CEventManager::Instance().ExcuteEvent(cEvent); }

    void WinTheFirstMission() {
        Press("OnClickMission");
        Tap("UIMissionSlot/OnClickSlot");
        WaitFor("UIBattleMainMission");
        Raise(CEventFinishGame(ETeam::Blue, ETeam::Blue));
        WaitFor("PageMissionResult");
    }

    MeddlingProxy m_proxy{m_server.Port()};
};

}  // namespace wl

#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/ui/messages.h"
#include "content/ui/ui_root.h"
#include "core/common/settings.h"
#include "core/events/event_manager.h"
#include "core/framework/scene_base.h"
#include "engine/ui/label.h"
#include "lobby/popups/popup_message.h"
#include "net/client/connect_blind.h"
#include "support/recording_server.h"
#include "support/room_test.h"

namespace wl {

/// Keeps the events of one class that are raised in the present scene.
template <class Event>
class Heard : public Referable {
public:
    Heard() { CEventManager::Instance().AddListener(this, &Heard::OnEvent); }

    std::vector<Event> events;

private:
    void OnEvent(const Event& cEvent) { events.push_back(cEvent); }
};

/// The real popups in bare scenes, a real relay, and a game server that answers from a script.
class NetTest : public RoomTest {
protected:
    explicit NetTest(EngineDef def = {}) : RoomTest(std::move(def)) {
        RegisterUiRoot();
        RegisterMessageDialogs();
        for (const char* name : {"Intro", "Loding", "Lobby", "Game_forest"}) {
            Scenes::Register(name, [] { World::Create("Controller").Add<SceneBase>(); });
        }
        Settings::Current().apiUrl = m_api.Url("qel/api/");
        Enter("Lobby");
    }

    void Enter(std::string_view scene) {
        Engine::Current().LoadSceneNow(scene);
        Step();
    }

    void Succeed(const std::string& data = R"({"result":0})") {
        m_api.Answer(R"({"error":0,"app_version":211,"data":)" + data + "}");
    }

    /// Each request so far as its path and its body, with a space between.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& request : m_api.Requests()) {
            const std::string line = request.line.substr(std::string_view("POST /qel/api/").size());
            sent.push_back(line.substr(0, line.find(' ') + 1) + request.body);
        }
        return sent;
    }

    static bool IsBlind() { return World::FindComponent<ConnectBlind>(); }
    /// The text of the message popup; empty while it is closed.
    static std::string Message() {
        const auto popup = World::FindComponent<PopupMessage>();
        return popup ? popup->description->Text() : "";
    }
    static void ClickOk() { World::FindComponent<PopupMessage>()->OnClickOK(); }

    RecordingServer m_api;
};

}  // namespace wl

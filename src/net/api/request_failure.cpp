#include "net/api/request_failure.h"

#include "core/events/event_manager.h"
#include "core/framework/scene_base.h"
#include "core/ui/ui_manager.h"
#include "lobby/popups/popup_message.h"
#include "net/api/web_agent.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

// Makes no client manager where there is none: it would take over a test scene's connection to the rooms.
Ref<SceneBase> CurrentScene() {
    const Ref<ClientManager> client = World::FindComponent<ClientManager>();
    return client ? client->GetCurScene() : nullptr;
}

void SignInAgain() {
    if (const auto scene = CurrentScene()) scene->SetNextScene(ESceneType::Loding);
}

}  // namespace

FailureReport::FailureReport(IfFailed reaction, std::shared_ptr<CEventRequestFailed> cEvent)
    : m_reaction(reaction), m_event(std::move(cEvent)), m_sendingScene(CurrentScene()) {}

void FailureReport::operator()(WebFailure failure) const {
    // A player who has moved on to another scene is no longer waiting.
    const bool bWaiting = m_reaction != IfFailed::KeepQuiet && m_sendingScene.Get() == CurrentScene().Get();
    if (bWaiting) NetManager::Instance().HideConnectServer();

    m_event->bShowMessage = bWaiting;
    if (failure == WebFailure::SessionEnded) m_event->onOk = &SignInAgain;
    if (m_reaction == IfFailed::LeaveMatch) {
        m_event->onOk = {&ClientManager::Instance(), &ClientManager::AbandonMatch};
    }
    CEventManager::Instance().ExcuteEvent(*m_event);
    if (!m_event->bShowMessage) return;
    if (failure != WebFailure::ClientOutdated) return WebAgent::ShowUnreachable(m_event->onOk);
    // Where nothing goes on without this answer, the store is the only way out.
    if (!m_event->onOk) return;
    if (const auto message = UIManager::Instance().GetPopup<PopupMessage>(EUIDialog::PopupMessage))
        message->InsistOnAction();
}

}  // namespace wl

/*
 * Runs the lobby from entry to exit. Initialize resets the match state, opens the main page and
 * starts a routine that shows at most one notice about what happened before. InitEvent subscribes
 * the handlers for friend and mail answers, and Clear removes them. Those handlers share Accept,
 * which ends the wait for the server and sorts out refusals, and ShowMessage, which puts up a text
 * with an optional action.
 */
#include "lobby/scene/scene_lobby.h"

#include "core/common/com_util.h"
#include "core/common/settings.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/services/links.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "lobby/options/sign_out.h"
#include "lobby/popups/ui_popup_level_up.h"
#include "net/api/friends.h"
#include "net/api/match.h"
#include "net/api/post.h"
#include "net/api/web_agent.h"
#include "net/client/client_manager.h"
#include "net/client/connection_watch.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

constexpr int kStringMatchCutOff = 199;
constexpr int kStringAskForReview = 217;
constexpr int kStringAskToQuit = 416;
// Compared for equality, so the request for a review follows the reward at level 2 and not at
// level 3.
constexpr int kReviewLevel = 2;

}  // namespace

void SceneLobby::Initialize() {
    SceneBase::Initialize();
    Clock::SetTimeScale(1);
    m_ClientMgr->SetTuto(false, ESceneType::Lobby);
    m_ClientMgr->SetMission(false, 0);
    m_eCurScene = ESceneType::Lobby;
    // The page is opened before the routine starts, so the notices come after it.
    m_UIMgr->OpenStackPage(EUIDialog::PageMain);
    m_ClientMgr->IsGameFinished = false;
    StartRoutine(CoInitialize());
}

Routine SceneLobby::CoInitialize() {
    m_SoundMgr->PlayBGM(ESoundID::bgm_lobby);
    co_await NextFrame();
    // Asked before the branches, so the loss is taken even when the cut-off message wins and the
    // unreachable notice is not shown.
    const bool bConnectionLost = GetSystem<ConnectionWatch>().TakeLoss();
    // The exchange reads the flag and resets it in one step, so the same cut-off is not reported
    // on the next visit.
    if (std::exchange(m_ClientMgr->IsAbNormalGameEnd, false)) {
        ShowMessage(ComUtil::GetString(kStringMatchCutOff));
    } else if (bConnectionLost) {
        // A level reward that loses out to either message is not cleared here, as ClearReward is
        // called from ShowLevelReward alone.
        WebAgent::ShowUnreachable({});
    } else if (m_ClientMgr->GetLevelReward().bGet) {
        ShowLevelReward();
    }
    m_ClientMgr->ResetFriendlyBattleID(0);
}

void SceneLobby::InitEvent() {
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendList);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendReqList);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendFind);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendReqeust);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendAgree);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendCancel);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendRemove);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendInfo);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvFriendCheck);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvMailList);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvMailRecv);
    m_EventMgr->AddListener(this, &SceneLobby::OnRecvMailRecvAll);
    m_EventMgr->AddListener(this, &SceneLobby::OnEventFriendBattleConfirm);
}

void SceneLobby::Clear() {
    // The listeners were registered with this scene's pointer, so they go before the base class
    // clears up.
    m_EventMgr->DelListeners(this);
    SceneBase::Clear();
}

void SceneLobby::OnFrame() {
    // The key is tested first, so the UI manager is not asked on frames without a press.
    if (Input::WasPressed(Key::Back) && m_UIMgr->IsOpenEscapePopup()) {
        ShowMessage(ComUtil::GetString(kStringAskToQuit), {this, &SceneLobby::OnExit});
    }
}

void SceneLobby::OnExit() {
    SignOutOfGameServices();
    Application::Quit();
}

void SceneLobby::ShowLevelReward() {
    // Stays empty at other levels, and the popup then gets no follow-up.
    Callback<> afterwards;
    if (m_DataMgr->m_MyInfo.nLevel == kReviewLevel) afterwards = {this, &SceneLobby::AskForReview};
    if (const auto popup = m_UIMgr->GetPopup<UIPopupLevelUp>(EUIDialog::UIPopupLevelUp))
        popup->DisplayReward(afterwards);
    // The popup is handed no reward, only the follow-up, so clearing waits until DisplayReward has
    // returned. It happens even if there was no popup.
    m_ClientMgr->ClearReward();
}

void SceneLobby::AskForReview() {
    // The lambda captures nothing: the store address is read when the player agrees, not when the
    // question appears.
    ShowMessage(ComUtil::GetString(kStringAskForReview), [] { OpenLink(Settings::Current().storeUrl); });
}

void SceneLobby::ShowMessage(const std::string& strText, Callback<> onOk) {
    m_UIMgr->SetErrorMessage(strText, std::move(onOk));
}

bool SceneLobby::Accept(std::string_view strHandler, const ResBase& cAnswer) {
    // Comes before the result is looked at, so a refused answer does not leave the blind down.
    m_NetMgr->HideConnectServer();
    if (cAnswer.result == eResult::Success) return true;
    Log::Error("{} Error Code:{}", strHandler, EnumName(cAnswer.result));
    return false;
}

}  // namespace wl

/*
 * Carries a sign-in from the chosen identity to a stored session. Both routes end in SendLogin,
 * with the device's id for a guest or the game services' user id after GoogleCB, and the answer
 * returns as an event to ResponseLogin. Derived pages decide what follows through OnSignedIn and
 * OnGameServicesFailed.
 */
#include "lobby/startup/page_sign_in_base.h"

#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/services/identity.h"
#include "engine/world/log.h"
#include "lobby/popups/popup_message.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"
#include "net/services/google_play.h"

namespace wl {
namespace {

constexpr int kStringSignInRefused = 10015;

// Behind the blind: a second sign-in would end the session that the first one brings.
void SendLogin(std::string strAccountId) {
    NetManager::Instance().ShowConnectServer();
    ReqAccountLogin({.account_id = std::move(strAccountId)}).SendRequest();
}

}  // namespace

void PageSignInBase::Open() {
    UIBase::Open();
    CEventManager::Instance().AddListener(this, &PageSignInBase::ResponseLogin);
    // OnLoginFailed puts StartOver behind the failure message's button, which also makes
    // FailureReport insist on the update message.
    CEventManager::Instance().AddListener(this, &PageSignInBase::OnLoginFailed);
}

void PageSignInBase::Close() {
    CEventManager::Instance().DelListeners(this);
    UIBase::Close();
}

void PageSignInBase::SignInAsGuest() { SendLogin(DeviceId()); }

void PageSignInBase::SignInByGameServices() {
    World::FindComponent<GooglePlay>()->Login({this, &PageSignInBase::GoogleCB});
}

void PageSignInBase::GoogleCB(bool ret) {
    if (!ret) return OnGameServicesFailed();
    SendLogin(GameServices::UserId());
}

void PageSignInBase::ResponseLogin(const CResAccountLogin& param) {
    // Comes before the check, so a refusal also takes down the blind that SendLogin put up.
    m_NetMgr->HideConnectServer();
    const ResAccountLogin& account = param.data;
    if (account.result != eResult::Success) {
        Log::Error("ResponseLogin Error Code:{}", EnumName(account.result));
        m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringSignInRefused), &StartOver);
        if (const auto message = m_UIMgr->GetPopup<PopupMessage>(EUIDialog::PopupMessage))
            message->InsistOnAction();
        return;
    }
    // Stored before OnSignedIn, since requests sent from there on take this session for their
    // header.
    m_NetMgr->session = account.session;
    m_DataMgr->InitAccount(account);
    OnSignedIn(account);
}

void PageSignInBase::AskForNickname() { m_UIMgr->OpenPopup(EUIDialog::PopupNickname); }

void PageSignInBase::GoToScene(ESceneType eScene) {
    ClientManager::Instance().m_CurScene->SetNextScene(eScene);
}

}  // namespace wl

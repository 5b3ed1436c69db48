/*
 * Turns the two sign-in buttons into a stored login type and a sign-in through the base page.
 * Google goes straight to the game services, while guest first waits for a warning. The base then
 * calls back here: a failure is logged, and a signed-in account leads on to a nickname or the
 * lobby.
 */
#include "lobby/startup/page_login.h"

#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/services/prefs.h"
#include "engine/world/log.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

constexpr int kStringGuestWarning = 102;

}  // namespace

void PageLogin::OnClickGoogleLogin() {
    PlayUiSound(ESoundID::ui_click);
    Prefs::SetInt(ComType::LOGIN_TYPE, ComType::LOGIN_TYPE_GOOGLE);
    SignInByGameServices();
}

void PageLogin::OnClickGuestLogin() {
    PlayUiSound(ESoundID::ui_click);
    Prefs::SetInt(ComType::LOGIN_TYPE, ComType::LOGIN_TYPE_GUEST);
    // No guest request leaves before this message runs its callback, GoLogin.
    m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringGuestWarning), {this, &PageLogin::GoLogin});
}

void PageLogin::OnGameServicesFailed() { Log::Error("Yes.... Google Login Error"); }

void PageLogin::OnSignedIn(const ResAccountLogin& account) {
    if (account.nickname.empty()) {
        Log::Info(" Popup nickname !");
        AskForNickname();
        KavrelManager::Instance().SignUp();
    } else {
        GoToScene(ESceneType::Lobby);
        KavrelManager::Instance().Login();
    }
}

}  // namespace wl

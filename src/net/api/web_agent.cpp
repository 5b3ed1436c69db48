/*
 * Takes a request from launch to its outcome. Launch starts the web thread and a routine that
 * waits for it, and processRequest then sorts the result: network error, undecodable answer,
 * refusal, outdated client or success. Success runs deliver; the rest reach onGivenUp, though a
 * restart hook may claim a network error or a refusal first. The messages shown here can fall back
 * on built-in texts.
 */
#include "net/api/web_agent.h"

#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/common/settings.h"
#include "core/ui/ui_manager.h"
#include "engine/services/identity.h"
#include "engine/services/links.h"
#include "engine/services/prefs.h"
#include "engine/world/application.h"
#include "engine/world/log.h"
#include "lobby/popups/popup_message.h"
#include "net/api/redaction.h"

namespace wl {
namespace {

constexpr int kStringOk = 62;
constexpr int kStringUnreachable = 10016;

// Picks Korean on a Korean device and English on any other. Returns null when there is no popup,
// so check the result before using it.
Ref<PopupMessage> ShowBuiltInMessage(const char* korean, const char* english, Callback<> onOk) {
    const auto popup = UIManager::Instance().GetPopup<PopupMessage>(EUIDialog::PopupMessage);
    if (!popup) return nullptr;
    const bool bKorean = Application::DeviceLanguage() == Language::Korean;
    popup->SetMessage(bKorean ? korean : english, bKorean ? "확인" : "OK", std::move(onOk));
    return popup;
}

/// In the player's language once the tables are there.
Ref<PopupMessage> ShowUnreachableMessage(Callback<> onOk) {
    const std::string text = ComUtil::GetString(kStringUnreachable);
    if (text.empty()) {
        return ShowBuiltInMessage("서버에 연결할 수 없습니다. 잠시 후 다시 시도해 주세요.",
                                  "The server cannot be reached. Please try again in a moment.",
                                  std::move(onOk));
    }
    const auto popup = UIManager::Instance().GetPopup<PopupMessage>(EUIDialog::PopupMessage);
    if (popup) popup->SetMessage(text, ComUtil::GetString(kStringOk), std::move(onOk));
    return popup;
}

void AskToUpdate() {
    ShowBuiltInMessage("클라이언트 버전이 다릅니다. 마켓으로 이동하시겠습니까?",
                       "Client version is different. Would you like to go to the market?",
                       &WebAgent::GoStore);
}

}  // namespace

std::string WebAgent::url() { return Settings::Current().apiUrl; }

std::string WebAgent::storeUrl() { return Settings::Current().storeUrl; }

std::string WebAgent::bundleUrl() { return Settings::Current().contentUrl; }

void WebAgent::GoStore() {
    OpenLink(storeUrl());
    // Reads the type that PageLogin stored, so a guest skips the game services' sign-out.
    if (Prefs::GetInt(ComType::LOGIN_TYPE) == ComType::LOGIN_TYPE_GOOGLE) GameServices::SignOut();
    Application::Quit();
}

void WebAgent::ShowUnreachable(Callback<> onOk) {
    if (const auto popup = ShowUnreachableMessage(std::move(onOk))) popup->InsistOnAction();
}

void WebAgent::Launch(Call call) {
    // Start clears isFinish, which processRequest polls through WaitFor, so it has to run before
    // the routine.
    call.thread->Start();
    Instance().StartRoutine(processRequest(std::move(call)));
}

// Asks the hook first; if it returns true, neither react nor onGivenUp runs. Without a hook, or
// when it returns false, both do.
void WebAgent::Call::GiveUp(bool isSessionExpire, void (*react)(), WebFailure failure) const {
    if (restartDelegate && restartDelegate(isSessionExpire)) return;
    react();
    onGivenUp(failure);
}

Routine WebAgent::processRequest(Call call) {
    const WebThreadBase& thread = *call.thread;
    co_await thread.WaitFor();

    const auto verdict = thread.GetVerdict();
    // Tested before the verdict: with no answer received, nothing has been decoded.
    if (thread.isNetworkError) {
        call.GiveUp(false, SendNetworkDisconnect);
    } else if (!verdict) {
        // The restart hook is not asked here, and what eventFail returns does not matter:
        // onGivenUp follows either way.
        if (call.eventFail) call.eventFail({RedactPath(thread.api), "서버와 접속이 불안정합니다."});
        call.onGivenUp(WebFailure::NoUsableAnswer);
    } else if (verdict->error == kErrorSessionInvalid) {
        call.GiveUp(true, SendSessionOut, WebFailure::SessionEnded);
    } else if (verdict->error != 0) {
        // Any other non-zero error hands the hook true as well, but is reported as NoUsableAnswer,
        // so FailureReport does not put SignInAgain behind the button.
        call.GiveUp(true, SendSessionDuplicate);
    } else {
        Log::Info("Api({}) Result = {}", RedactPath(thread.api), RedactJson(thread.body));
        // With app_version 12, clients 12 and 13 get their answer, and client 11 is asked to
        // update.
        if (Application::VersionNumber() >= verdict->app_version) co_return call.deliver();
        // Comes before onGivenUp, because FailureReport may call InsistOnAction on the message
        // that this opens.
        AskToUpdate();
        call.onGivenUp(WebFailure::ClientOutdated);
    }
}

}  // namespace wl

/*
 * Takes a nickname, has the server check it and, once it is accepted, keeps it and asks for the
 * loading scene. An empty name is turned down here without a request. The answer arrives as an
 * event, which this popup listens for from Open until Close.
 */
#include "lobby/popups/popup_nickname.h"

#include "core/common/com_util.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/text_input.h"
#include "engine/world/log.h"
#include "net/api/account.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr int kStringNameTaken = 103;
constexpr int kStringNameEmpty = 104;
constexpr int kStringNameRefused = 10034;

void SignInAgain() { ClientManager::Instance().m_CurScene->SetNextScene(ESceneType::Loding); }

}  // namespace

void PopupNickname::Open() {
    UIBase::Open();
    CEventManager::Instance().AddListener(this, &PopupNickname::ResponseNicknameCheck);
    PlayUiSound(ESoundID::ui_popup_open);
    nickname->SetFocus(true);
}

void PopupNickname::Close() {
    PlayUiSound(ESoundID::ui_click);
    // Emptied so that the next opening starts with a blank field.
    nickname->SetValue("");
    UIBase::Close();
    CEventManager::Instance().DelListeners(this);
}

void PopupNickname::OnClickOK() {
    PlayUiSound(ESoundID::ui_click);
    if (nickname->Value().empty()) return m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringNameEmpty));
    NickNameCheck();
}

void PopupNickname::NickNameCheck() { ReqCheckNickname({.nickname = nickname->Value()}).SendRequest(); }

void PopupNickname::ResponseNicknameCheck(const CResCheckNickname& param) {
    const ResCheckNickname& answer = param.data;
    if (answer.result != eResult::Success) {
        Log::Error("ResponseNicknameCheck Error Code:{}", EnumName(answer.result));
        m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringNameRefused));
    } else if (answer.duplication) {
        m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringNameTaken));
        // The field takes the nickname from the answer, and the popup stays open for another try.
        nickname->SetValue(answer.nickname);
    } else {
        // The name kept is the one in the answer, not the field's text, which the player may have
        // edited since sending it.
        m_DataMgr->UpdateNickname(answer.nickname);
        SignInAgain();
    }
}

void PopupNickname::OnTutoFinish() { SignInAgain(); }

}  // namespace wl

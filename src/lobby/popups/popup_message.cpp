/*
 * Shows a message with one button and keeps the actions that belong to it. SetMessage replaces the
 * texts, resets the actions and opens the popup; an invitation builds on it and adds a room name
 * with its own callback.
 */
#include "lobby/popups/popup_message.h"

#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/label.h"

namespace wl {
namespace {

constexpr int kStringInvitation = 409;
constexpr int kStringAccept = 180;

}  // namespace

void PopupMessage::SetMessage(const std::string& strText, const std::string& strBtnText,
                              Callback<> OnCallback) {
    description->SetText(strText);
    btn->SetText(strBtnText);
    m_OnCallback = std::move(OnCallback);
    m_OnRoomName = nullptr;
    m_bInsist = false;
    Open();
}

void PopupMessage::SetConfirmFriendlyMatch(const std::string& strNickName, const std::string& strRoomName,
                                           Callback<const std::string&> OnCallback) {
    // SetMessage clears m_OnRoomName, so the room's callback has to be set after this call.
    SetMessage(ComUtil::FormatString(kStringInvitation, strNickName), ComUtil::GetString(kStringAccept));
    m_strRoomName = strRoomName;
    m_OnRoomName = std::move(OnCallback);
}

void PopupMessage::Open() {
    UIBase::Open();
    PlayUiSound(ESoundID::ui_popup_open);
}

void PopupMessage::Close() {
    // The flag is cleared before the action runs, so a Close from inside the action does not run
    // it again.
    if (std::exchange(m_bInsist, false)) m_OnCallback();
    m_OnCallback = nullptr;
    m_OnRoomName = nullptr;
    PlayUiSound(ESoundID::ui_click);
    UIBase::Close();
}

void PopupMessage::OnClickOK() {
    // Without this, the Close below would run the action a second time.
    m_bInsist = false;
    PlayUiSound(ESoundID::ui_click);
    m_OnCallback();
    m_OnRoomName(m_strRoomName);
    Close();
}

}  // namespace wl

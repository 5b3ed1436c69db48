#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/world/callback.h"

namespace wl {

class Label;

/// The one-button message, which also asks whether to accept a friend's invitation.
/// A new message replaces the one that is showing, action and all.
class PopupMessage : public UIBase {
public:
    void SetMessage(const std::string& strText, const std::string& strBtnText, Callback<> OnCallback = {});
    void SetConfirmFriendlyMatch(const std::string& strNickName, const std::string& strRoomName,
                                 Callback<const std::string&> OnCallback);

    void Open() override;
    /// Dismisses the message without running its action.
    void Close() override;
    void OnClickOK();

    Ref<Label> description;
    Ref<Label> btn;

private:
    Callback<> m_OnCallback;
    Callback<const std::string&> m_OnRoomName;
    std::string m_strRoomName;
};

}  // namespace wl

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

    /// Makes any way of closing the present message count as its button: for one with a single way on.
    void InsistOnAction() { m_bInsist = true; }

    void Open() override;
    /// Dismisses the message without running its action, unless it insists.
    void Close() override;
    void OnClickOK();

    Ref<Label> description;
    Ref<Label> btn;

private:
    Callback<> m_OnCallback;
    Callback<const std::string&> m_OnRoomName;
    std::string m_strRoomName;
    bool m_bInsist = false;
};

}  // namespace wl

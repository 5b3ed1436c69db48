#pragma once

#include "core/ui/ui_base.h"

namespace wl {

class TextInput;
struct CResCheckNickname;

/// Asks a new account for its name. Once it has one, the loading scene signs in again.
class PopupNickname : public UIBase {
public:
    void Open() override;
    void Close() override;

    void OnClickOK();
    void NickNameCheck();
    void ResponseNicknameCheck(const CResCheckNickname& param);
    void OnTutoFinish();

    Ref<TextInput> nickname;
};

}  // namespace wl

#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace wl {

class Label;
class TextInput;
struct CResCheckNickname;
struct CResSetNickname;

/// Sets up a profile on one page: a nickname and a summoner. The game asks with `PopupNickname` instead.
class PageSetNickName : public UIBase {
public:
    void Open() override;
    void Close() override;

    void onClickNickNameCheck();
    void onClickNickNameInput();
    void onClickcharacter(int num);
    void onClickSetAccount();

    Ref<TextInput> inputNickname;
    Ref<Label> iLabel;       ///< A hint, gone once the field is touched.
    Ref<Label> buttonLabel;  ///< Of the check button.
    /// One for each summoner. The name of its parent ends in the summoner's key.
    std::vector<Ref<Label>> chooseLabel;

private:
    void ResponseNicknameCheck(const CResCheckNickname& param);
    void ResponseSetAccount(const CResSetNickname& param);
    void ShowCheck(bool bPassed);
    /// 0 when none is chosen.
    int ChosenCharacterKey() const;

    bool nicknameCheck = false;
};

}  // namespace wl

/*
 * Takes a nickname and a summoner and sends both in one request. The nickname must first pass a
 * check by the server, whose answer sets the flag that onClickSetAccount tests. Both answers
 * arrive as events between Open and Close, and a successful second one leads to the lobby.
 */
#include "lobby/standalone/page_set_nickname.h"

#include <cctype>

#include "core/events/event_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/world/log.h"
#include "net/api/account.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

// These texts also hold the selection: ChosenCharacterKey finds the chosen summoner by comparing
// labels with kChosen, so the two must differ.
constexpr const char* kChosen = "선택";
constexpr const char* kNotChosen = "미선택";

}  // namespace

void PageSetNickName::Open() {
    UIBase::Open();
    CEventManager::Instance().AddListener(this, &PageSetNickName::ResponseNicknameCheck);
    CEventManager::Instance().AddListener(this, &PageSetNickName::ResponseSetAccount);
}

void PageSetNickName::Close() {
    UIBase::Close();
    CEventManager::Instance().DelListeners(this);
}

void PageSetNickName::onClickNickNameCheck() {
    ReqCheckNickname({.nickname = inputNickname->Value()}).SendRequest();
}

void PageSetNickName::ResponseNicknameCheck(const CResCheckNickname& param) {
    // The request must succeed and report no duplicate; a failed request counts as a failed check.
    ShowCheck(param.data.result == eResult::Success && !param.data.duplication);
}

void PageSetNickName::ShowCheck(bool bPassed) {
    nicknameCheck = bPassed;
    buttonLabel->SetText(bPassed ? "재확인" : "실패");
}

void PageSetNickName::onClickNickNameInput() { iLabel->SetText(""); }

// Rewrites every label, so at most one is chosen. A number outside the list clears the choice.
void PageSetNickName::onClickcharacter(int num) {
    for (int i = 0; i < std::ssize(chooseLabel); ++i)
        chooseLabel[i]->SetText(i == num ? kChosen : kNotChosen);
}

int PageSetNickName::ChosenCharacterKey() const {
    for (const Ref<Label>& label : chooseLabel) {
        if (label->Text() != kChosen) continue;
        const std::string& name = label->Obj().Parent()->Name();
        // Reads just the last character, so keys are single digits: a parent named "Slot3" gives
        // 3. A name without a final digit gives 0, the same as no choice. The cast is needed
        // because isdigit is undefined for negative char values.
        return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
    }
    return 0;
}

void PageSetNickName::onClickSetAccount() {
    // Stops here without a request; the reason goes to the log, not to the page.
    if (!nicknameCheck) return Log::Info("닉네임 체크를 해주세요.");
    ReqSetNickname({.nickname = inputNickname->Value(), .master_character_key = ChosenCharacterKey()})
        .SendRequest();
}

void PageSetNickName::ResponseSetAccount(const CResSetNickname& param) {
    // The name may have been edited, or taken, since it was checked.
    if (param.data.result != eResult::Success) return ShowCheck(false);
    ClientManager::Instance().GetCurScene()->SetNextScene(ESceneType::Lobby);
}

}  // namespace wl

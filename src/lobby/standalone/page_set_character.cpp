/*
 * Builds a grid of summoners from the master table and sends the chosen one to the server. A
 * choice travels from the grid entry's callback to SetMasterCharacter, and the server's answer
 * comes back as an event. Open and Close pair the listener's registration with its removal.
 */
#include "lobby/standalone/page_set_character.h"

#include "core/events/event_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/grid.h"
#include "engine/world/log.h"
#include "lobby/shop/ui_master_character.h"
#include "net/api/account.h"

namespace wl {

void PageSetCharacter::Open() {
    UIBase::Open();
    // Registered before the grid is filled, so the page is listening by the time a choice can be
    // made.
    CEventManager::Instance().AddListener(this, &PageSetCharacter::ResponseSetMasterCharacter);
    GetMasterChareater();
}

void PageSetCharacter::Close() {
    CEventManager::Instance().DelListeners(this);
    UIBase::Close();
}

void PageSetCharacter::GetMasterChareater() {
    // Clearing first lets the page open again without listing summoners twice.
    masterGrid->Obj().DestroyChildren();
    for (const auto& row : TORVA::TBL::table_master_set::Data::_list) {
        const auto character =
            m_UIMgr->AddComponentTo<UIMasterCharacter>(masterGrid->Obj(), EUIComponent::UIMasterCharacter);
        if (character) character->Init(row->_key, {this, &PageSetCharacter::SetMasterCharacter});
    }
    // Laid out once, after the last entry is in.
    masterGrid->Reposition();
}

void PageSetCharacter::SetMasterCharacter(int masterKey) {
    ReqSetMasterCharacter({.master_character_key = masterKey}).SendRequest();
}

void PageSetCharacter::ResponseSetMasterCharacter(const CResSetMasterCharacter& param) {
    if (param.data.result != eResult::Success) {
        return Log::Error("ResponseSetMasterCharacter Error Code:{}", EnumName(param.data.result));
    }
    m_UIMgr->OpenStackPage(EUIDialog::PageLoding);
}

}  // namespace wl

/*
 * Fills the desk's places with emoticons by key and slides the desk open or shut. The open flag
 * outlasts a refill, so the desk comes back in the state it was in.
 */
#include "battle_scene/hud/battle_emoticon.h"

#include "battle_scene/hud/battle_emoticon_slot.h"
#include "core/common/com_util.h"
#include "core/tables/table_emoticon.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/tween.h"

namespace wl {
namespace {

constexpr int kPictureType = 0;

void AddEmoticon(Object& place, int nKey) {
    const auto row = TORVA::TBL::table_emoticon::Data::GetItem(nKey);
    if (!row) return;
    const auto slot =
        UIManager::Instance().AddComponentTo<BattleEmoticonSlot>(place, EUIComponent::BattleEmoticonSlot);
    if (!slot) return;
    // Every type other than the picture type is shown as text.
    if (row->_emoticon_type == kPictureType) {
        slot->InitDeckIcon(row->_icon);
    } else {
        slot->InitDeckText(ComUtil::GetString(row->_name_string));
    }
}

}  // namespace

void BattleEmoticon::Initialize(const std::vector<int>& listKey) {
    for (std::size_t i = 0; i < m_goSlot.size(); ++i) {
        // Clearing first keeps a second call from stacking emoticons. Places beyond the last key
        // stay empty, and keys beyond the last place are ignored.
        m_goSlot[i]->DestroyChildren();
        if (i < listKey.size()) AddEmoticon(*m_goSlot[i], listKey[i]);
    }
    // The flag starts as true, so the first call already slides the desk open.
    m_TwMoveDesk->ResetToBeginning();
    if (m_bOpen) m_TwMoveDesk->PlayForward();
}

void BattleEmoticon::OnClickToggle() {
    m_bOpen = !m_bOpen;
    m_bOpen ? m_TwMoveDesk->PlayForward() : m_TwMoveDesk->PlayReverse();
}

}  // namespace wl

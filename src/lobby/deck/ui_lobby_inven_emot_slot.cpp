/*
 * Draws an inventory emoticon with its inventory state, and reports its three taps through
 * callbacks stored by init.
 */
#include "lobby/deck/ui_lobby_inven_emot_slot.h"

#include "core/tables/table_emoticon.h"

namespace wl {

void UILobbyInvenEmotSlot::init(int key, CardType eType, KeyCallback onSlot, KeyCallback onUse,
                                KeyCallback onInfo) {
    Assign(key, eType, std::move(onInfo), std::move(onUse));
    CallbackSlot = std::move(onSlot);
}

void UILobbyInvenEmotSlot::DisplayKey() {
    DisplayEmoticon();
    DisplayInventoryState();
}

void UILobbyInvenEmotSlot::Select(bool bShow) {
    LobbySlot::Select(bShow);
    const auto row = TORVA::TBL::table_emoticon::Data::GetItem(m_Key);
    // Selection animates only rows of type 0; a key without a row just gets the base selection.
    if (row && row->_emoticon_type == 0) Animate(bShow);
}

}  // namespace wl

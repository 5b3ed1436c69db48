/*
 * Draws a card from its key, or hides its art.
 */
#include "lobby/rank/ui_log_deck_slot.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/common/item_art.h"

namespace wl {

void UILogDeckSlot::UpdateKey(int key) {
    m_Key = key;
    // The old art is hidden first, so Draw starts from a blank slot.
    Clear();
    CardArt{*m_Card, *m_Cost, *m_Type, *m_CardName}.Draw(key);
}

void UILogDeckSlot::Clear() { CardArt{*m_Card, *m_Cost, *m_Type, *m_CardName}.SetShown(false); }

}  // namespace wl

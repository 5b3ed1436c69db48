#pragma once

#include "lobby/shop/item_popup.h"

namespace wl {

class PopupEmoticonInfo : public ItemPopup {
public:
    bool Init(int key);

    Ref<Label> emoticonName;
    Ref<Sprite> emoticon;
    Ref<Sprite> m_Ballon;
    Ref<Label> m_Text;
    /// Laid out by the grid on `shopButton`.
    Ref<Object> btnGem;
    Ref<Object> btnGold;
};

}  // namespace wl

/*
 * Fills the emoticon popup from two tables that share one key: looks and texts from one, prices
 * from the other.
 */
#include "lobby/shop/popup_emoticon_info.h"

#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_shop.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "lobby/common/item_art.h"

namespace wl {

bool PopupEmoticonInfo::Init(int key) {
    const auto row = TORVA::TBL::table_emoticon::Data::GetItem(key);
    const auto product = TORVA::TBL::table_shop::Data::GetItem(key);
    // Both rows are checked before a widget is touched, which keeps the popup unchanged on
    // failure.
    if (!row || !product) return false;

    emoticonName->SetText(ComUtil::GetString(row->_name_string));
    description->SetText(ComUtil::GetString(row->_descript_string));
    DrawEmoticon(*row, *emoticon, *m_Ballon, *m_Text);
    Offer(product, DataManager::Instance().IsMyEmot(key));
    // Laid out last, once Offer has shown or hidden the buttons.
    shopButton->Get<Grid>()->Reposition();
    return true;
}

}  // namespace wl

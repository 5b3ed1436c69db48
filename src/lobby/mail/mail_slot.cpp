/*
 * Fills a mailbox row with an icon, a message and the date as it was received, and keeps the
 * post's sid for the receive button.
 */
#include "lobby/mail/mail_slot.h"

#include "core/common/com_util.h"
#include "core/tables/table_card_deck.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/records/post.h"

namespace wl {
namespace {

std::string IconOf(const PostVo& post) {
    switch (post.post_type) {
        case kPostGold:
            return "Gold_01";
        case kPostGem:
            return "Gem_01";
        case kPostEmoticon:
            return "Icon_Emoticon";
        default:
            // Other posts are looked up as cards, with post_value as the card's key. If there is
            // no such card, the gift icon stands in.
            const auto card = TORVA::TBL::table_card_deck::Data::GetItem(post.post_value);
            return card ? card->_card_icon : "Icon_Gift";
    }
}

}  // namespace

void MailSlot::Init(const PostVo& cData, Callback<std::int64_t> OnCallback) {
    m_nSID = cData.post_sid;
    m_OnCallback = std::move(OnCallback);
    m_sprIcon->SetSprite(IconOf(cData));
    m_lbName->SetText(ComUtil::GetMailMsg(cData.post_type, cData.post_value));
    m_lbData->SetText(cData.write_date);
}

}  // namespace wl

/*
 * Handles the mailbox answers: the list, one mail taken, and all mails taken. Taken mail is
 * announced and added to the collection by Unwrap, while gold and gems are set from the totals in
 * the answer and not added up here. After one mail its slot is removed; after all of them the list
 * is requested again.
 */
#include <utility>

#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/mail/ui_popup_mail.h"
#include "lobby/main/page_main.h"
#include "lobby/scene/scene_lobby.h"
#include "net/api/post.h"
#include "net/client/net_manager.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

Ref<PageMain> MainPage() { return UIManager::Instance().GetPage<PageMain>(EUIDialog::PageMain); }
Ref<UIPopupMail> Mailbox() { return UIManager::Instance().GetPopup<UIPopupMail>(EUIDialog::UIPopupMail); }

/// Announces the mail. A card or an emoticon joins the collection; money comes with the answer's balances.
void Unwrap(const PostVo& post) {
    UIManager::Instance().OpenToastMsg(ComUtil::GetMailMsg(post.post_type, post.post_value));
    if (post.post_type == kPostCard) {
        DataManager::Instance().AddMyDeck(post.post_value);
    } else if (post.post_type == kPostEmoticon) {
        DataManager::Instance().AddMyEmot(post.post_value);
    } else {
        // Other types change no collection, so the lobby page needs no redraw.
        return;
    }
    if (const auto page = MainPage()) page->m_PageLobby->Redraw();
}

// Both totals are stored before the page is set up again, so it cannot mix a new one with an old
// one. The two arguments are plain ints: gold comes first.
void ShowBalances(int nGold, int nGem) {
    DataManager::Instance().SetGem(nGem);
    DataManager::Instance().SetGold(nGold);
    if (const auto page = MainPage()) page->Init(true);
}

// Adds up the posts of one type: gold posts of 100 and 50 beside a gem post of 5 give 150 for
// gold. A sum of zero is not reported.
void ReportEarnings(const std::vector<PostVo>& posts, int nPostType, EGoodsType eCurrency) {
    std::int64_t nSum = 0;
    for (const PostVo& post : posts) {
        if (post.post_type == nPostType) nSum += post.post_value;
    }
    if (nSum > 0) KavrelManager::Instance().EarnVirtualCurrency(static_cast<int>(nSum), EnumName(eCurrency));
}

}  // namespace

void SceneLobby::OnRecvMailList(const CResPostList& cRes) {
    if (!Accept(__func__, cRes.data)) return;
    if (const auto mailbox = Mailbox()) mailbox->SetMailList(cRes.data.posts);
    cRes.data.ProcessBase();
}

void SceneLobby::OnRecvMailRecv(const CResPostReceive& cRes) {
    if (!Accept(__func__, cRes.data)) {
        // The mail is gone: an earlier attempt took it, and its answer was lost.
        if (cRes.data.result != eResult::Fail) return;
        // Even this refusal carries balances, which are shown before a fresh list replaces the
        // stale one. Other refusals have returned with nothing changed.
        ShowBalances(cRes.data.gold, cRes.data.gem);
        return m_NetMgr->RequestMailList();
    }
    ShowBalances(cRes.data.gold, cRes.data.gem);
    if (const auto mailbox = Mailbox()) mailbox->RemoveSlot(cRes.data.post.post_sid);
    Unwrap(cRes.data.post);
    cRes.data.ProcessBase();
}

void SceneLobby::OnRecvMailRecvAll(const CResPostReceiveAll& cRes) {
    if (!Accept(__func__, cRes.data)) return;
    // Each post brings its own toast and, for a card or an emoticon, its own redraw.
    for (const PostVo& post : cRes.data.posts) Unwrap(post);
    ShowBalances(cRes.data.gold, cRes.data.gem);
    // One report per currency, since the sums must not mix.
    ReportEarnings(cRes.data.posts, kPostGold, EGoodsType::Coin);
    ReportEarnings(cRes.data.posts, kPostGem, EGoodsType::Pelto);
    m_NetMgr->RequestMailList();
    cRes.data.ProcessBase();
}

}  // namespace wl

/*
 * Holds gifts until the player collects them. `SendMail` files a row under an account, the list
 * shows the caller's mails with the newest first, and the two receiving endpoints turn a mail into
 * money or an owned item. Collecting deletes the row in the same transaction, so that a mail pays
 * once.
 */
#include "server/api/mail.h"

#include "net/records/post.h"
#include "server/api/collection.h"
#include "server/api/routes.h"

namespace wl::server {
namespace {

std::vector<Mail> Mailbox(const Call& call) {
    return call.db.Where<Mail>("account = ? ORDER BY sid DESC", call.me.sid);
}

PostVo Describe(const Mail& mail) { return {mail.sid, mail.type, mail.value, FormatLocalTime(mail.sent_at)}; }

PostVo Collect(Call& call, const Mail& mail) {
    if (mail.type == kPostGold) Credit(call.me.gold, mail.value);
    if (mail.type == kPostGem) Credit(call.me.gem, mail.value);
    // The collection is read anew for each mail and so knows what earlier ones granted. A card
    // that is owned already uses up its mail without effect.
    if (mail.type == kPostCard) Collection(call, ItemKind::Card).Grant(mail.value);
    if (mail.type == kPostEmoticon) Collection(call, ItemKind::Emoticon).Grant(mail.value);
    call.db.Delete(mail);
    return Describe(mail);
}

eResult List(Call& call, const api::PostGetList&, ResPostList& answer) {
    for (const Mail& mail : Mailbox(call)) answer.posts.push_back(Describe(mail));
    return eResult::Success;
}

eResult Receive(Call& call, const api::PostReceive& request, ResPostReceive& answer) {
    // Asking for the account as well keeps a player from collecting someone else's mail by its
    // number.
    const auto mail = call.db.First<Mail>("sid = ? AND account = ?", request.post_sid, call.me.sid);
    if (!mail) return eResult::Fail;
    answer.post = Collect(call, *mail);
    return eResult::Success;
}

eResult ReceiveAll(Call& call, const api::PostReceiveAll&, ResPostReceiveAll& answer) {
    // The mailbox is read in full before the loop, so deleting rows does not disturb it.
    for (const Mail& mail : Mailbox(call)) answer.posts.push_back(Collect(call, mail));
    return eResult::Success;
}

}  // namespace

// A value of zero or less is dropped silently, so callers may pass on an empty reward unchecked.
void SendMail(Call& call, int64_t account, int32_t type, int32_t value) {
    if (value > 0)
        call.db.Insert(Mail{.account = account, .type = type, .value = value, .sent_at = call.now});
}

void AddMailRoutes(Routes& routes) {
    routes.Add(List);
    routes.Add(Receive, ReportBalances);
    routes.Add(ReceiveAll, ReportBalances);
}

}  // namespace wl::server

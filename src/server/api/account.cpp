/*
 * Signs players in and changes the account fields they control: nickname, character, tutorial
 * mark, push consent and push token. The endpoints edit `call.me`, which is stored when they
 * return, so it is written here directly only when the account is new. Sign-in finds the account
 * by a hash of its id, creates and stocks it if there is none, and then reports it in full. Both
 * nickname endpoints share one check for a free name.
 */
#include "net/records/account.h"

#include "net/records/post.h"
#include "server/api/collection.h"
#include "server/api/mail.h"
#include "server/api/nicknames.h"
#include "server/api/routes.h"
#include "server/api/shop.h"
#include "server/store/secrets.h"

namespace wl::server {
namespace {

constexpr int32_t kStartGold = 1000;
constexpr int32_t kStartGems = 100;

// Needs the account's `sid`, under which items and mails are filed. `StartWith` comes before
// `RenewPool`, because the pool is drawn from what is not owned yet.
void Welcome(Call& call) {
    Collection cards(call, ItemKind::Card);
    cards.StartWith({1001, 1004, 1005, 1013, 1014, 104});
    cards.RenewPool();
    Collection emoticons(call, ItemKind::Emoticon);
    emoticons.StartWith({5001, 5002, 5003, 5004, 5005, 5006});
    emoticons.RenewPool();

    // These gifts wait in the mailbox, so the starting 1000 gold and 100 gems do not include the
    // 500 and 20 sent here.
    SendMail(call, call.me.sid, kPostEmoticon, 5007);
    SendMail(call, call.me.sid, kPostCard, 101);
    SendMail(call, call.me.sid, kPostGem, 20);
    SendMail(call, call.me.sid, kPostGold, 500);
}

void ReportAccount(Call& call, ResAccountLogin& answer) {
    const Account& me = call.me;
    answer.account_sid = me.sid;
    answer.nickname = me.nickname;
    answer.master_level = me.level;
    answer.exp_value = me.exp;
    answer.league_point = me.points;
    answer.country = me.country;
    answer.league_key = call.LeagueKey(me.points);
    answer.refresh_date = FormatLocalTime(me.renewed_at);
    answer.push_agree = me.push_agree;
    answer.tutorial = me.tutorial;
    answer.ads_free_date = AdsFreeDate(me);
    ReportBalances(call, answer);
    ReportCards(call, answer);
    ReportEmoticons(call, answer);
}

// Cuts the id out from between the fixed parts of the login path. The path must be at least as
// long as both together, since removing more than a view holds is undefined. The result points
// into `path`.
std::string_view IdentityIn(std::string_view path) {
    path.remove_prefix(api::kLoginPathStart.size());
    path.remove_suffix(api::kLoginPathEnd.size());
    return path;
}

/// The first sign-in creates the account; each one ends the session before it.
eResult SignIn(Call& call, const api::AccountLogin& request, ResAccountLogin& answer) {
    // The id comes twice, in the body and in the path, and both must agree.
    if (request.account_id.empty() || request.account_id != IdentityIn(call.path)) return eResult::Fail;
    answer.account_id = request.account_id;
    answer.session = NewSecret();

    const std::string identityHash = HashSecret(request.account_id);
    call.me = call.db.First<Account>("identity_hash = ?", identityHash)
                  .value_or(Account{.identity_hash = identityHash, .gold = kStartGold, .gem = kStartGems});
    // There is room for one session hash, so overwriting it ends the earlier session. The secret
    // itself goes into the answer; the account keeps its hash.
    call.me.session_hash = HashSecret(answer.session);
    call.me.current_match = 0;
    // A `sid` of zero marks an account that has no row yet. `Insert` returns it with its number,
    // which `Welcome` needs.
    if (call.me.sid == 0) {
        call.me = call.db.Insert(call.me);
        Welcome(call);
    }
    // Comes last, so that a new account's report includes what `Welcome` gave it.
    ReportAccount(call, answer);
    return eResult::Success;
}

/// The name's key, if the name is acceptable and nobody else's.
std::optional<std::string> FreeNameKey(const Call& call, const std::string& nickname) {
    // Names are compared by key, so two spellings with the same key collide. The caller's own row
    // is left out, which lets him submit his present name again.
    std::optional<std::string> key = NameKey(nickname);
    if (key &&
        call.db.Count<Account>("name_key != '' AND name_key = ? AND sid != ?", *key, call.me.sid) > 0) {
        return std::nullopt;
    }
    return key;
}

// The client sends nothing else before it signs in again, so the check also claims a first name.
eResult CheckNickname(Call& call, const api::CheckNickname& request, ResCheckNickname& answer) {
    const auto key = FreeNameKey(call, request.nickname);
    answer.nickname = request.nickname;
    // Also true for a name that is not acceptable at all. The result is `Success` either way, and
    // the flag carries the verdict.
    answer.duplication = !key;
    if (key && call.me.nickname.empty()) {
        call.me.nickname = request.nickname;
        call.me.name_key = *key;
    }
    return eResult::Success;
}

// Checks everything before changing anything, so a taken name leaves the character as it was too.
// Character zero means that none was chosen. An unacceptable name is answered like a taken one.
eResult SetNickname(Call& call, const api::SetNickname& request, ResSetNickname&) {
    const int32_t character = request.master_character_key;
    const bool choosesCharacter = character != 0;
    if (choosesCharacter && !call.rules.characters.GetItem(character)) return eResult::Fail;
    const auto key = FreeNameKey(call, request.nickname);
    if (!key) return eResult::NicknameDuplication;

    call.me.nickname = request.nickname;
    call.me.name_key = *key;
    if (choosesCharacter) call.me.character = character;
    return eResult::Success;
}

void ReportNickname(Call& call, ResSetNickname& answer) { answer.nickname = call.me.nickname; }

eResult SetCharacter(Call& call, const api::SetMasterCharacter& request, ResSetMasterCharacter&) {
    if (!call.rules.characters.GetItem(request.master_character_key)) return eResult::Fail;
    call.me.character = request.master_character_key;
    return eResult::Success;
}

eResult MarkTutorial(Call& call, const api::Tutorial&, ResTutorial&) {
    call.me.tutorial = true;
    return eResult::Success;
}

eResult AgreePush(Call& call, const api::PushAgree& request, ResPushAgree&) {
    // Withdrawing consent leaves the token in place: the player can still be seen online, but
    // `CanReach` answers `NoPush`.
    call.me.push_agree = request.agree;
    return eResult::Success;
}

/// A token stands for a device, so it moves to whichever account reported it last.
eResult SetPushToken(Call& call, const api::SetPush& request, ResSetPush&) {
    if (request.push_key.empty()) return eResult::Fail;
    call.me.push_hash = HashSecret(request.push_key);
    // Presence goes by this hash, so two accounts holding it would both seem online. The former
    // holder is another row and has to be updated explicitly, unlike `call.me`.
    if (auto former = call.db.First<Account>("push_hash != '' AND push_hash = ? AND sid != ?",
                                             call.me.push_hash, call.me.sid)) {
        former->push_hash.clear();
        call.db.Update(*former);
    }
    return eResult::Success;
}

}  // namespace

void AddAccountRoutes(Routes& routes) {
    // This path contains the account id, so the route is given with an empty one and `SignIn`
    // reads the real id from the request's path.
    routes.AddAt(api::LoginPath(""), SignIn);
    routes.Add(CheckNickname);
    routes.Add(SetNickname, ReportNickname);
    routes.Add(SetCharacter);
    routes.Add(MarkTutorial);
    routes.Add(AgreePush);
    routes.Add(SetPushToken);
}

}  // namespace wl::server

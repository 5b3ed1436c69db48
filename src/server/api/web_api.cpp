/*
 * Turns a path, a session and a body into the text of an answer. The route and the body are read
 * before the lock is taken; the season, the account and the handler then run in one transaction,
 * and pushes go out after it. The random generator is shared by the calls and has no lock but that
 * turn.
 */
#include "server/api/web_api.h"

#include "net/records/account.h"
#include "server/api/routes.h"
#include "server/api/seasons.h"
#include "server/store/secrets.h"

namespace wl::server {

WebApi::WebApi(WebApiDef def, Database& db, Relay& relay)
    : m_def(std::move(def)),
      m_db(db),
      m_relay(relay),
      m_rules(std::make_unique<Rules>(m_def.tablesFolder)),
      m_routes(std::make_unique<Routes>()),
      m_random(m_def.seed) {
    for (const auto add :
         {AddAccountRoutes, AddCollectionRoutes, AddFriendRoutes, AddMailRoutes, AddMatchmakingRoutes,
          AddMatchResultRoutes, AddMissionRoutes, AddRankRoutes, AddShopRoutes}) {
        add(*m_routes);
    }
}

WebApi::~WebApi() = default;

std::string WebApi::Answer(std::string_view path, std::string_view session, std::string_view body) {
    const bool signingIn = path.starts_with(api::kLoginPathStart) && path.ends_with(api::kLoginPathEnd);
    // The middle of a login path varies, so the lookup uses one fixed form of it, while the call
    // keeps the path as it was sent.
    const std::unique_ptr<Exchange> exchange = m_routes->Open(signingIn ? api::LoginPath("") : path);
    const std::string sessionHash = HashSecret(session);

    int32_t error = 0;
    if (!exchange) {
        error = kErrorUnknownPath;
    } else if (exchange->ReadRequest(body) == Decoded::NotJson) {
        error = kErrorNotJson;
    }

    Call call{.db = m_db, .rules = *m_rules, .relay = m_relay, .random = m_random, .path = path};
    Transact([&](Database& db) {
        call.now = m_def.now();
        call.season = AdvanceSeason(call);
        if (!signingIn) {
            call.me = db.First<Account>("session_hash = ?", sessionHash).value_or(Account{});
            // This replaces an earlier error: an unknown path sent with an invalid session is
            // answered as an invalid session.
            if (call.me.sid == 0) error = kErrorSessionInvalid;
        }
        if (error == 0) Run(call, *exchange);
    });

    // Reached only if the transaction did not throw, so no push tells of a change that was rolled
    // back.
    for (const OutgoingPush& push : call.pushes) m_relay.SendPush(push.tokenHash, push.data);
    return error == 0 ? exchange->WriteAnswer(m_def.oldestAppVersion()) : Error(error);
}

void WebApi::Transact(const std::function<void(Database&)>& work) {
    // The mutex is not recursive, so `work` must not call Transact again.
    const std::lock_guard turn(m_turn);
    m_db.Transact([&] { work(m_db); });
}

void WebApi::Run(Call& call, Exchange& exchange) {
    const Account before = call.me;
    ResBase& answer = exchange.Run(call);
    // Handlers just change call.me; this comparison is what gets their changes stored. The counts
    // below come after it, so they include what the handler did.
    if (call.me != before) call.db.Update(call.me);
    answer.post_count = call.db.Count<Mail>("account = ?", call.me.sid);
    answer.friend_request_count = call.db.Count<Friendship>("asked = ? AND accepted = 0", call.me.sid);
}

std::string WebApi::Error(int32_t error) const {
    return ToJson(ResData<ResBase>{.error = error, .app_version = m_def.oldestAppVersion()});
}

}  // namespace wl::server

/*
 * Keeps a link to the push server and passes the token and the messages on to subscribers. The
 * public functions only change the state of one `PushClient`; connecting and calling back are left
 * to `OnDeliver`, which answers checks first, then connects, reports the token and delivers
 * messages. It connects only when both a host and a token are known. A link that has ended is
 * dropped and tried again after `kRetrySeconds`.
 */
#include "engine/services/push_service.h"

#include <memory>
#include <vector>

#include "engine/services/identity.h"
#include "engine/services/prefs.h"
#include "engine/world/clock.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/system.h"
#include "protocol/link.h"

namespace wl {
namespace {

constexpr const char* kTokenKey = "PushServiceToken";
constexpr double kRetrySeconds = 3;

/// Kept with the profile, so that the server still finds the device after a restart.
std::string LoadToken() {
    // Stored before it is returned, so that later runs read the same token.
    if (Prefs::GetString(kTokenKey).empty()) Prefs::SetString(kTokenKey, NewGuid());
    return Prefs::GetString(kTokenKey);
}

class PushClient final : public System {
public:
    void SetAddress(std::string host, int port) {
        m_host = std::move(host);
        m_port = port;
        m_link.reset();
        // Lets the next `OnDeliver` connect to the new address without sitting out a retry delay
        // left by the old one.
        m_nextAttempt = 0;
    }

    const std::string& Token() {
        if (m_token.empty()) m_token = LoadToken();
        return m_token;
    }

    int Subscribe(Callback<const std::string&> onToken, Callback<const PushMessage&> onMessage) {
        // Loads `m_token`, without which `OnDeliver` would not connect.
        Token();
        // Numbers start at 1 and are not reused after `Unsubscribe`. `ReportToken` relies on this
        // to tell new subscriptions from old ones.
        m_subscribers[++m_lastSubscription] = {std::move(onToken), std::move(onMessage)};
        return m_lastSubscription;
    }
    void Unsubscribe(int subscription) { m_subscribers.erase(subscription); }
    void Check(Callback<PushService::Status> onChecked) { m_checks.push_back(std::move(onChecked)); }

    void OnDeliver() override {
        const auto status = m_host.empty() ? PushService::Status::NoAddress : PushService::Status::Available;
        // Taken out first, so a check asked for by a callback is answered in the next delivery.
        for (const auto& onChecked : std::exchange(m_checks, {})) Guarded([&] { onChecked(status); });

        if (!m_link && !m_token.empty() && !m_host.empty() && Clock::RealTime() >= m_nextAttempt) Connect();
        // This does not wait for a link: the token is told even when there is no address.
        if (m_lastTold != m_lastSubscription) ReportToken();
        // Tested only now, since a token callback may have called `SetAddress` and dropped the
        // link.
        if (m_link) DeliverMessages();
    }

    void Settle() override {
        if (m_link) m_link->CatchUp();
    }

private:
    struct Subscriber {
        Callback<const std::string&> onToken;
        Callback<const PushMessage&> onMessage;
    };

    void Connect() {
        m_link = std::make_unique<wire::Link>(m_host, m_port);
        m_link->Send(wire::Subscribe{.token = m_token});
        if (Engine::Current().Def().virtualClock) Settle();
    }

    void ReportToken() {
        // With 2 told last and 4 the newest, `firstNew` is 3, so 3 and 4 hear the token. The mark
        // moves before the callbacks run, so a subscription made by one of them gets 5 and has its
        // turn in the next delivery.
        const int firstNew = std::exchange(m_lastTold, m_lastSubscription) + 1;
        Notify(firstNew, &Subscriber::onToken, m_token);
    }

    void DeliverMessages() {
        m_link->Serve();
        // The end is noted before the messages are taken, and acted on only after they are handed
        // out, so those that came before it still reach the subscribers.
        const bool hasEnded = m_link->HasEnded();
        for (const wire::Message& message : m_link->TakeReceived()) {
            const auto* push = std::get_if<wire::Push>(&message);
            if (!push) continue;
            Notify(1, &Subscriber::onMessage,
                   PushMessage{push->from, {push->data.begin(), push->data.end()}});
        }
        if (!hasEnded) return;
        m_link.reset();
        m_nextAttempt = Clock::RealTime() + kRetrySeconds;
    }

    /// A callback may subscribe or unsubscribe, so this walks a copy.
    template <class T>
    void Notify(int firstSubscription, Callback<const T&> Subscriber::*callback, const T& value) {
        for (const auto& entry : std::map(m_subscribers)) {
            // The copy may hold a subscriber that an earlier callback has just removed; looking in
            // the live map keeps it from being called. The copy also keeps a callback alive while
            // it unsubscribes itself.
            if (entry.first < firstSubscription || !m_subscribers.contains(entry.first)) continue;
            Guarded([&] { (entry.second.*callback)(value); });
        }
    }

    std::string m_host;
    int m_port = 0;
    std::string m_token;
    std::unique_ptr<wire::Link> m_link;
    double m_nextAttempt = 0;
    std::map<int, Subscriber> m_subscribers;
    int m_lastSubscription = 0;
    int m_lastTold = 0;  // The last subscription that has had the token.
    std::vector<Callback<PushService::Status>> m_checks;
};

}  // namespace

void PushService::SetAddress(std::string host, int port) {
    GetSystem<PushClient>().SetAddress(std::move(host), port);
}

int PushService::Subscribe(Callback<const std::string&> onToken, Callback<const PushMessage&> onMessage) {
    return GetSystem<PushClient>().Subscribe(std::move(onToken), std::move(onMessage));
}

void PushService::Unsubscribe(int subscription) { GetSystem<PushClient>().Unsubscribe(subscription); }

std::string PushService::Token() { return GetSystem<PushClient>().Token(); }

void PushService::CheckPrerequisites(Callback<Status> onChecked) {
    GetSystem<PushClient>().Check(std::move(onChecked));
}

}  // namespace wl

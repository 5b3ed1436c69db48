#pragma once

#include <functional>
#include <map>
#include <string>

#include "net/records/json.h"
#include "net/records/res_base.h"
#include "server/api/call.h"

namespace wl::server {

/// One request on its way through an endpoint. Reading it and writing its answer are steps of their own
/// so that only `Run` has to wait for the store.
class Exchange {
public:
    virtual ~Exchange() = default;

    virtual Decoded ReadRequest(std::string_view body) = 0;
    /// Refuses a request that was not complete.
    virtual ResBase& Run(Call& call) = 0;
    virtual std::string WriteAnswer(int32_t appVersion) = 0;
};

/// The endpoints by path.
class Routes {
public:
    /// Does what was asked and returns `Success`, or says why not.
    template <class Request, class Answer>
    using Handler = eResult (*)(Call&, const Request&, Answer&);
    /// Fills in what the answer tells of the account even when it is a refusal, such as the balances.
    template <class Request>
    using StateReport = void (*)(Call&, typename Request::Answer&);

    template <class Request, class Answer>
    void Add(Handler<Request, Answer> handler, StateReport<Request> report = nullptr) {
        AddAt(Request::kPath, handler, report);
    }

    template <class Request, class Answer>
    void AddAt(std::string_view path, Handler<Request, Answer> handler,
               StateReport<Request> report = nullptr) {
        static_assert(std::is_same_v<Answer, typename Request::Answer>);
        m_endpoints.emplace(path, [=] { return std::make_unique<Typed<Request, Answer>>(handler, report); });
    }

    /// Null for an unknown path.
    std::unique_ptr<Exchange> Open(std::string_view path) const {
        const auto endpoint = m_endpoints.find(path);
        return endpoint == m_endpoints.end() ? nullptr : endpoint->second();
    }

private:
    template <class Request, class Answer>
    class Typed : public Exchange {
    public:
        Typed(Handler<Request, Answer> handler, StateReport<Request> report)
            : m_handler(handler), m_report(report) {}

        Decoded ReadRequest(std::string_view body) override {
            return m_decoded = DecodeJson(body, m_request);
        }

        ResBase& Run(Call& call) override {
            Answer& answer = m_envelope.data;
            answer.result =
                m_decoded == Decoded::Complete ? m_handler(call, m_request, answer) : eResult::Fail;
            if (m_report) m_report(call, answer);
            return answer;
        }

        std::string WriteAnswer(int32_t appVersion) override {
            m_envelope.sc = true;
            m_envelope.app_version = appVersion;
            return ToJson(m_envelope);
        }

    private:
        Handler<Request, Answer> m_handler;
        StateReport<Request> m_report;
        Decoded m_decoded = Decoded::NotJson;
        Request m_request;
        ResData<Answer> m_envelope;
    };

    std::map<std::string, std::function<std::unique_ptr<Exchange>()>, std::less<>> m_endpoints;
};

/// The `StateReport` of an answer whose `gold` and `gem` are the balances.
template <class Answer>
void ReportBalances(Call& call, Answer& answer) {
    answer.gold = call.me.gold;
    answer.gem = call.me.gem;
}

void AddAccountRoutes(Routes& routes);
void AddCollectionRoutes(Routes& routes);
void AddFriendRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);
void AddMatchmakingRoutes(Routes& routes);
void AddMatchResultRoutes(Routes& routes);
void AddMissionRoutes(Routes& routes);
void AddRankRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);

}  // namespace wl::server

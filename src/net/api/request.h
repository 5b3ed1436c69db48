#pragma once

#include "core/events/event_manager.h"
#include "net/api/request_failure.h"
#include "net/api/web_agent.h"
#include "net/records/request.h"

namespace wl {

/// Base of every request record.
struct ReqBase {
    virtual ~ReqBase() = default;
    virtual void SendRequest() {}
};

/// Base of the events that carry an answer.
template <class Response>
struct CRes : CEventBase {
    Response data;
};

/// An endpoint's fields, able to send themselves:
///
///     ReqShopBuy({.shop_key = key, .type = type}).SendRequest();
///
/// The answer arrives on the event bus as an `Event`. When none will, a `CFailed<ReqShopBuy>` does.
template <class Fields, class Event, IfFailed kIfFailed = IfFailed::TellPlayer>
struct Request : ReqBase, Fields {
    Request() = default;
    explicit Request(Fields fields) : Fields(std::move(fields)) {}

    void SendRequest() override {
        WebAgent::SendRequest<Answer>(api::PathOf(*this), *this, OnSuccess, {}, {},
                                      FailureReport(kIfFailed, std::make_shared<CFailed<Request>>()));
    }

private:
    using Answer = typename Fields::Answer;

    static void OnSuccess(const ResData<Answer>& envelope) {
        Event cEvent;
        cEvent.data = envelope.data;
        CEventManager::Instance().ExcuteEvent(cEvent);
    }
};

}  // namespace wl

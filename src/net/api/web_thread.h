#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/world/routine.h"
#include "net/api/answer_filter.h"
#include "net/records/json.h"
#include "net/records/res_base.h"

namespace wl {

class HttpRequest;

/// The transport of one request: posts it until an answer comes, three times at most.
class WebThreadBase : public std::enable_shared_from_this<WebThreadBase> {
public:
    virtual ~WebThreadBase() = default;

    void Start();
    /// Ends once `isFinish` is set.
    Routine WaitFor() const;

    /// The two members of the envelope that decide whether it is delivered.
    struct Verdict {
        int error;
        int app_version;
    };
    /// Nothing while there is no decoded envelope.
    virtual std::optional<Verdict> GetVerdict() const = 0;

    std::string api;
    std::string jsonParam;
    std::string body;
    bool isFinish = false;
    bool isNetworkError = false;

private:
    /// The routine's share in the transport keeps it alive.
    Routine RunWWW(std::shared_ptr<WebThreadBase> keepAlive);
    void Accept(const HttpRequest& www);
    virtual void Decode(const AnswerFilter& filter) = 0;
};

template <class Response>
class WebThread : public WebThreadBase {
public:
    std::optional<Verdict> GetVerdict() const override {
        if (!netResult) return std::nullopt;
        return Verdict{netResult->error, netResult->app_version};
    }

    std::optional<ResData<Response>> netResult;

private:
    void Decode(const AnswerFilter& filter) override {
        netResult = FromJson<ResData<Response>>(body);
        if (netResult) Response::VisitFields(netResult->data, filter);
    }
};

}  // namespace wl

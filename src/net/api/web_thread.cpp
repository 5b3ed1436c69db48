/*
 * Posts a request and tries again until an answer has a body or the attempts run out. The flags
 * isFinish and isNetworkError and the decoded result are shared with WebAgent, whose routine polls
 * isFinish through WaitFor. Accept fills in the result; a run without an answer ends with
 * isNetworkError set.
 */
#include "net/api/web_thread.h"

#include "base/time_zone.h"
#include "engine/http/http.h"
#include "engine/world/log.h"
#include "net/api/redaction.h"
#include "net/api/web_agent.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

constexpr int kAttempts = 3;
constexpr float kPauseSeconds = 1;
constexpr int kMaxAnswerBytes = 1 << 20;

HttpDef PostOf(const WebThreadBase& thread) {
    HttpDef post{.url = WebAgent::url() + thread.api, .body = thread.jsonParam, .maxBytes = kMaxAnswerBytes};
    post.headers.emplace_back("os", "Android");
    // Before a session is stored, as at the first login, the header is left out.
    if (const std::string& session = NetManager::Instance().session; !session.empty()) {
        post.headers.emplace_back("session", session);
    }
    post.headers.emplace_back("Content-Type", "application/json");
    return post;
}

bool IsOverload(const std::string& error) {
    return error.find("429") != std::string::npos || error.find("timed out") != std::string::npos;
}

}  // namespace

void WebThreadBase::Start() {
    isFinish = false;
    isNetworkError = false;
    // shared_from_this needs a shared_ptr owner, and the copy that the routine holds keeps this
    // object alive between attempts.
    NetManager::Instance().StartRoutine(RunWWW(shared_from_this()));
}

Routine WebThreadBase::WaitFor() const {
    while (!isFinish) co_await NextFrame();
}

// The pauses are in real time, since a request may be out while the game stands still.
Routine WebThreadBase::RunWWW(std::shared_ptr<WebThreadBase> /*keepAlive*/) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Log::Info("Api({}) request = {}", RedactPath(api), RedactJson(jsonParam));
        const HttpRequest www(PostOf(*this));
        co_await www.Finish();
        // A body ends the attempts whatever the status, so an error page with text goes to Accept
        // too and is not retried.
        if (!www.Body().empty()) {
            Accept(www);
            co_return;
        }

        // An overload waits twice, 2 seconds in place of 1; three overloaded attempts thus pause
        // for 6 seconds.
        if (IsOverload(www.Error())) co_await RealSeconds(kPauseSeconds);
        isNetworkError = true;
        Log::Info("www.error {}", www.Error());
        co_await RealSeconds(kPauseSeconds);
        Log::Info("retry {}", attempt);
    }
    isFinish = true;
}

void WebThreadBase::Accept(const HttpRequest& www) {
    body = www.Body();
    Log::Info("json www.text {}", RedactJson(body));
    Decode(AnswerFilter(www.Header(kUtcOffsetHeader)));
    if (!GetVerdict()) Log::Warning("Api({}) got an answer that does not decode", RedactPath(api));
    isNetworkError = false;
    // Set last, so that the waiting routine finds the body, the verdict and isNetworkError
    // settled.
    isFinish = true;
}

}  // namespace wl

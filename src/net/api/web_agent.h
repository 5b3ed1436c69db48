#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/framework/base_singleton.h"
#include "engine/world/callback.h"
#include "net/api/web_failure.h"
#include "net/api/web_thread.h"

namespace wl {

struct WebError {
    WebError(std::string RequestID, std::string WebErrorMessage)
        : RequestID(std::move(RequestID)), WebErrorMessage(std::move(WebErrorMessage)) {}

    /// The request's path, as the log shows it.
    std::string RequestID;
    std::string WebErrorMessage;
};

template <class Response>
using WebResultDelegate = std::function<void(const ResData<Response>&)>;
using WebErrorDelegate = std::function<bool(const WebError&)>;
/// True when the hook has dealt with the failure.
using RestartDelegate = std::function<bool(bool isSessionExpire)>;

/// The one way to the game server: sends a request and checks the envelope of its answer.
class WebAgent : public BaseSingleton<WebAgent> {
public:
    static std::string url();
    static std::string storeUrl();
    static std::string bundleUrl();

    /// Returns at once. `eventFail` hears of an answer that does not decode, `restartDelegate` of no
    /// answer or a refusal, and `onGivenUp` of every failure that the hook has not dealt with.
    template <class Response, class Record>
    static void SendRequest(std::string api, const Record& reqData, WebResultDelegate<Response> eventSuccess,
                            WebErrorDelegate eventFail = {}, RestartDelegate restartDelegate = {},
                            Callback<WebFailure> onGivenUp = {}) {
        const auto thread = std::make_shared<WebThread<Response>>();
        thread->api = std::move(api);
        thread->jsonParam = ToJson(reqData);
        const auto deliver = [thread, eventSuccess] {
            if (eventSuccess) eventSuccess(*thread->netResult);
        };
        Launch({thread, deliver, std::move(eventFail), std::move(restartDelegate), std::move(onGivenUp)});
    }

    /// Opens the game's store page and quits.
    static void GoStore();
    /// The message that the server cannot be reached. It needs no string table, and `onOk` runs however
    /// the player closes it.
    static void ShowUnreachable(Callback<> onOk = {});

    // The reactions to an expired session, another refusal and no answer, when there is no hook.
    static void SendSessionOut() {}
    static void SendSessionDuplicate() {}
    static void SendNetworkDisconnect() {}

private:
    struct Call {
        std::shared_ptr<WebThreadBase> thread;
        Callback<> deliver;
        WebErrorDelegate eventFail;
        RestartDelegate restartDelegate;
        Callback<WebFailure> onGivenUp;

        void GiveUp(bool isSessionExpire, void (*react)(),
                    WebFailure failure = WebFailure::NoUsableAnswer) const;
    };

    static void Launch(Call call);
    static Routine processRequest(Call call);
};

}  // namespace wl

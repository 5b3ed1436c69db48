#pragma once

#include <memory>

#include "core/events/event_base.h"
#include "engine/world/callback.h"
#include "net/api/web_failure.h"

namespace wl {

class SceneBase;

/// What the player sees when a request of some kind has failed for good.
enum class IfFailed {
    KeepQuiet,   ///< He was not waiting for it.
    TellPlayer,  ///< The blind comes down and a message says that the server cannot be reached.
    LeaveMatch,  ///< The same, and the message's button returns to the lobby.
};

/// Raised just before that message opens, so a listener may still change it.
struct CEventRequestFailed : CEventBase {
    mutable bool bShowMessage = false;
    /// What the message's button does.
    mutable Callback<> onOk;
};

/// A request of that class will never be answered. A page that blocks something while it waits listens
/// for this as it does for the answer:
///
///     void PageMain::OnBuyFailed(const CFailed<ReqShopBuy>&) { m_bBuying = false; }
template <class Req>
struct CFailed : CEventRequestFailed {};

/// Made when a request leaves, and called if it fails.
class FailureReport {
public:
    FailureReport(IfFailed reaction, std::shared_ptr<CEventRequestFailed> cEvent);

    void operator()(WebFailure failure) const;

private:
    IfFailed m_reaction;
    std::shared_ptr<CEventRequestFailed> m_event;
    Ref<SceneBase> m_sendingScene;
};

}  // namespace wl

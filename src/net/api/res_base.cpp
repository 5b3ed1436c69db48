/*
 * Raises an event with an answer's post and friend request counts for listeners.
 */
#include "net/records/res_base.h"

#include "core/events/event_manager.h"
#include "core/events/events.h"

namespace wl {

void ResBase::ProcessBase() const {
    CEventManager::Instance().ExcuteEvent(CEventUpdateNewInfo(post_count, friend_request_count));
}

}  // namespace wl

/*
 * Keeps one chain of listeners for each event class, and calls them directly from within
 * ExcuteEvent.
 */
#include "core/events/event_manager.h"

#include <algorithm>

namespace wl {

void CEventManager::Add(std::type_index type, EventDelegate listener) {
    auto& chain = m_dicDelegate[type];
    // Listeners of destroyed objects are dropped here, when the same event gets a new one; until
    // then ExcuteEvent skips them.
    std::erase_if(chain, [](const EventDelegate& other) { return !other.owner; });
    if (std::find(chain.begin(), chain.end(), listener) == chain.end()) chain.push_back(std::move(listener));
}

void CEventManager::Remove(std::type_index type, const EventDelegate& listener) {
    const auto chain = m_dicDelegate.find(type);
    if (chain == m_dicDelegate.end()) return;
    std::erase(chain->second, listener);
    if (chain->second.empty()) m_dicDelegate.erase(chain);
}

void CEventManager::DelListeners(const Referable* owner) {
    for (auto& [type, chain] : m_dicDelegate) {
        std::erase_if(chain, [&](const EventDelegate& listener) { return listener.owner.Get() == owner; });
    }
    // Emptied chains go in a second pass, since erasing an entry inside the loop above would
    // invalidate its iterator.
    std::erase_if(m_dicDelegate, [](const auto& entry) { return entry.second.empty(); });
}

void CEventManager::ExcuteEvent(const CEventBase& cEvent) {
    const auto found = m_dicDelegate.find(typeid(cEvent));
    if (found == m_dicDelegate.end()) return;
    // A listener may add or remove listeners while it runs, which could move or erase the stored
    // chain, so the loop walks a copy. One removed meanwhile is still called this time if its
    // owner lives.
    const std::vector<EventDelegate> chain = found->second;
    for (const EventDelegate& listener : chain) {
        if (listener.owner) listener.call(cEvent);
    }
}

void CEventManager::OnDestroy() {
    m_dicDelegate.clear();
    BaseSingleton::OnDestroy();
}

}  // namespace wl

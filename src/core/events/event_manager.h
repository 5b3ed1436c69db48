#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "core/events/event_base.h"
#include "core/framework/base_singleton.h"

namespace wl {

/// The event bus. A record reaches, at once and in registration order, the listeners of its exact class.
///
///     CEventManager::Instance().AddListener(this, &SceneGame::OnEventStartGame);
///
/// A listener is an object and one of its methods; it is skipped once the object is destroyed.
class CEventManager : public BaseSingleton<CEventManager> {
public:
    /// Adding a listener twice has no effect.
    template <class Owner, class Class, class Event>
    void AddListener(Owner* owner, void (Class::*method)(Event)) {
        using Record = std::remove_cvref_t<Event>;
        Add(typeid(Record), {owner, IdOf(method), [owner, method](const CEventBase& cEvent) {
                                 (owner->*method)(static_cast<const Record&>(cEvent));
                             }});
    }
    template <class Owner, class Class, class Event>
    void DelListener(Owner* owner, void (Class::*method)(Event)) {
        Remove(typeid(Event), {owner, IdOf(method)});
    }
    /// Removes every listener of that object.
    void DelListeners(const Referable* owner);

    /// Calls the listeners as they stood when the record was raised.
    void ExcuteEvent(const CEventBase& cEvent);

    /// Drops every listener.
    void Clear() override { m_dicDelegate.clear(); }

protected:
    void OnDestroy() override;

private:
    using MethodId = std::array<char, sizeof(&Component::IsEnabled)>;

    struct EventDelegate {
        Ref<const Referable> owner;
        MethodId method;
        std::function<void(const CEventBase&)> call;

        bool operator==(const EventDelegate& other) const {
            return owner.Get() == other.owner.Get() && method == other.method;
        }
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id;
        static_assert(sizeof method == sizeof id);
        std::memcpy(id.data(), &method, sizeof id);
        return id;
    }

    void Add(std::type_index type, EventDelegate listener);
    void Remove(std::type_index type, const EventDelegate& listener);

    std::map<std::type_index, std::vector<EventDelegate>> m_dicDelegate;
};

}  // namespace wl

#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/world/ref.h"

namespace wl {

/// A function to call later, skipped when there is none or its owner has been destroyed.
///
///     Callback<int> onPick{this, &Page::OnPick};
///     Callback<> onClose{this, [this] { Close(); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Without an owner: for functions that capture nothing that can go away.
    template <std::invocable<Args...> F>
    requires(!std::same_as<F, Callback>) Callback(F function) : m_function(std::move(function)) {}

    /// `function` is a method of the owner, or any function of the arguments.
    template <class T, class F>
    Callback(T* owner, F function) : m_owner(owner), m_owned(true) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_function = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            m_function = std::move(function);
        }
    }
    template <class T, class F>
    Callback(const Ref<T>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    explicit operator bool() const { return m_function && (!m_owned || m_owner); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = m_function;  // The call may replace or clear this callback.
        function(args...);
    }

private:
    std::function<void(Args...)> m_function;
    Ref<const Referable> m_owner;
    bool m_owned = false;
};

/// A list of listeners, called in the order added. Changes during a call hold from the next one.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(m_listeners, [](const auto& other) { return !other; });
        m_listeners.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add({owner, std::move(function)});
    }
    void Clear() { m_listeners.clear(); }
    bool IsEmpty() const { return m_listeners.empty(); }

    void operator()(Args... args) const {
        const auto listeners = m_listeners;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_listeners;
};

}  // namespace wl

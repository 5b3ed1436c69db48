#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace wl {

namespace detail {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // Slots start at generation 1, so the default handle is never live.
};

extern const std::uint32_t* g_generations;

inline bool IsLive(Handle handle) { return g_generations[handle.slot] == handle.generation; }

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Base of whatever a `Ref` can point at: objects, components, and any class that wants safe listeners.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    /// Empties every `Ref` to this ahead of the destructor.
    void ReleaseRefs();

private:
    template <class>
    friend class Ref;
    detail::Handle m_handle;
};

/// A pointer that does not own, and reads as empty once the thing is destroyed.
///
/// It converts to and from `T*`. Using `->` or `*` on an empty one abandons the engine call that is
/// running (the frame call, the routine, the listener) with an error in the log; the game goes on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target) m_handle = static_cast<const Referable*>(target)->m_handle;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return detail::IsLive(m_handle) ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!detail::IsLive(m_handle)) detail::ThrowEmptyRef(typeid(T*));
        return *m_target;
    }

    /// The same thing as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* m_target = nullptr;
    detail::Handle m_handle;
};

}  // namespace wl

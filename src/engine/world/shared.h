#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/world/system.h"

namespace wl {

namespace detail {

template <class T>
struct SharedValues : System {
    std::map<std::string, T, std::less<>> byName;
};

}  // namespace detail

/// The `T` kept under that name for as long as the engine runs; `make` runs the first time.
template <class T, class Make>
const T& Shared(std::string_view name, const Make& make) {
    auto& values = GetSystem<detail::SharedValues<T>>().byName;
    if (const auto found = values.find(name); found != values.end()) return found->second;
    return values.emplace(name, make()).first->second;
}

}  // namespace wl

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace wl {

/// The values that `EnumName` knows. Specialise it for an enumeration that lies outside them.
template <class E>
struct EnumRange {
    static constexpr int kFirst = 0;
    static constexpr int kCount = 48;
};

namespace detail {

// The compiler spells the argument "ns::Type::Name" when it has a name and "(ns::Type)7" when not.
template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": ") + 1);
    return text.find(')') == std::string_view::npos ? text : std::string_view();
}

template <class E, int... Offsets>
constexpr auto SpelledNames(std::integer_sequence<int, Offsets...>) {
    return std::array{SpelledName<static_cast<E>(EnumRange<E>::kFirst + Offsets)>()...};
}

}  // namespace detail

/// The value's name as declared, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    static constexpr auto kNames =
        detail::SpelledNames<E>(std::make_integer_sequence<int, EnumRange<E>::kCount>());
    const long index = static_cast<long>(value) - EnumRange<E>::kFirst;
    if (index < 0 || index >= EnumRange<E>::kCount || kNames[index].empty()) {
        return std::to_string(static_cast<int>(value));
    }
    return std::string(kNames[index]);
}

}  // namespace wl

#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/enum_names.h"
#include "engine/world/math.h"

namespace wl {

/// One argument of a remote call, or one item of instantiation data. An enumeration travels as its number.
class NetValue {
public:
    using Variant = std::variant<bool, int, float, std::string, Vec3, std::vector<Vec3>>;

    NetValue(bool value) : m_value(value) {}
    NetValue(int value) : m_value(value) {}
    NetValue(float value) : m_value(value) {}
    NetValue(const char* value) : m_value(std::string(value)) {}
    NetValue(std::string_view value) : m_value(std::string(value)) {}
    NetValue(std::string value) : m_value(std::move(value)) {}
    NetValue(const Vec3& value) : m_value(value) {}
    NetValue(std::vector<Vec3> value) : m_value(std::move(value)) {}
    template <class E>
    requires std::is_enum_v<E> NetValue(E value) : m_value(static_cast<int>(value)) {}

    /// False, with `out` untouched, when the value is of another type or no named value of an enumeration.
    template <class T>
    bool Read(T& out) const {
        if constexpr (std::is_enum_v<T>) {
            const int* number = std::get_if<int>(&m_value);
            if (!number || !IsNamed<T>(*number)) return false;
            out = static_cast<T>(*number);
        } else {
            const T* value = std::get_if<T>(&m_value);
            if (!value) return false;
            out = *value;
        }
        return true;
    }

    const Variant& Get() const { return m_value; }

private:
    template <class E>
    static bool IsNamed(int number) {
        const E value = static_cast<E>(number);
        return static_cast<int>(value) == number && EnumName(value) != std::to_string(number);
    }

    Variant m_value;
};

/// Written as a plain list: `{key, ETeam::Blue, 2.5f, "effect"}`.
using NetValues = std::vector<NetValue>;

/// As the last field of a read, takes all the items that are left, however many.
template <class T>
struct RestOf {
    explicit RestOf(std::vector<T>& list) : items(list) {}
    std::vector<T>& items;
};

/// Reads values into fields, in order, checking each.
class NetReader {
public:
    explicit NetReader(const NetValues& values) : m_values(values) {}

    template <class... Fields>
    bool Read(Fields&&... fields) {
        return (ReadOne(fields) && ...);
    }
    bool IsAtEnd() const { return m_next >= m_values.size(); }

private:
    template <class T>
    bool ReadOne(T& field) {
        return !IsAtEnd() && m_values[m_next++].Read(field);
    }
    template <class T>
    bool ReadOne(RestOf<T>& rest) {
        rest.items.clear();
        while (!IsAtEnd()) {
            if (!ReadOne(rest.items.emplace_back())) return false;
        }
        return true;
    }

    const NetValues& m_values;
    std::size_t m_next = 0;
};

}  // namespace wl

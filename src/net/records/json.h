#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wl {

/// How much of a record a text held.
enum class Decoded {
    Complete,
    /// Some field was missing, of another type or out of range, and keeps the value it had.
    Incomplete,
    NotAnObject,
    NotJson,
};

namespace detail {

/// A place in a JSON document being built. Only json.cpp sees the library behind it.
class JsonWriter {
public:
    static std::string Build(const std::function<void(JsonWriter)>& write);

    void Write(bool value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(float value);
    void Write(const std::string& value);

    template <class T>
    void Write(const std::vector<T>& items) {
        BeginArray();
        for (const T& item : items) NextItem().Write(item);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int32_t>(value));
        } else {
            BeginObject();
            T::VisitFields(value, [this](const char* name, const auto& field) { Member(name).Write(field); });
        }
    }

private:
    explicit JsonWriter(nlohmann::ordered_json& node) : m_node(&node) {}

    void BeginArray();
    void BeginObject();
    JsonWriter NextItem();
    JsonWriter Member(const char* name);

    nlohmann::ordered_json* m_node;
};

/// A place in a parsed document. Each `Read` takes what fits and answers whether everything did.
class JsonReader {
public:
    static Decoded Parse(std::string_view text, const std::function<bool(JsonReader)>& read);

    bool Read(bool& value) const;
    bool Read(int32_t& value) const;
    bool Read(int64_t& value) const;
    bool Read(float& value) const;
    bool Read(std::string& value) const;

    template <class T>
    bool Read(std::vector<T>& items) const {
        if (!IsArray()) return false;
        bool complete = true;
        items.assign(Size(), T{});
        for (size_t i = 0; i < items.size(); ++i) complete &= Item(i).Read(items[i]);
        return complete;
    }

    template <class T>
    bool Read(T& value) const {
        if constexpr (std::is_enum_v<T>) {
            int32_t number = 0;
            if (!Read(number)) return false;
            value = static_cast<T>(number);
            return true;
        } else {
            bool complete = IsObject();
            T::VisitFields(value,
                           [&](const char* name, auto& field) { complete &= Member(name).Read(field); });
            return complete;
        }
    }

private:
    explicit JsonReader(const nlohmann::json& node) : m_node(&node) {}

    bool IsArray() const;
    bool IsObject() const;
    size_t Size() const;
    JsonReader Item(size_t index) const;
    /// A null when there is no such member.
    JsonReader Member(const char* name) const;

    const nlohmann::json* m_node;
};

}  // namespace detail

/// The record as a compact JSON object, its fields in the order of their declaration.
template <class Record>
std::string ToJson(const Record& record) {
    return detail::JsonWriter::Build([&](detail::JsonWriter writer) { writer.Write(record); });
}

/// Fills the record from the text. Unknown members are ignored.
template <class Record>
Decoded DecodeJson(std::string_view text, Record& record) {
    return detail::JsonReader::Parse(text, [&](detail::JsonReader reader) { return reader.Read(record); });
}

/// The record with whatever fields the text holds; nothing when the text is not a JSON object.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    Record record{};
    const Decoded decoded = DecodeJson(text, record);
    if (decoded == Decoded::NotJson || decoded == Decoded::NotAnObject) return std::nullopt;
    return record;
}

}  // namespace wl

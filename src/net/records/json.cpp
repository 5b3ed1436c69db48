/*
 * Turns records into JSON text and back for the templates in json.h, which walk a record's fields
 * through `VisitFields`. Writing starts in `Build` and reading in `Parse`; each owns the document
 * for the length of one callback. Writers and readers are bare pointers into that document, so
 * none may outlive the callback.
 */
#include "net/records/json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace wl::detail {
namespace {

// Leaves `value` alone when the number does not fit: 3000000000 is refused for an `int32_t`, whose
// largest value is 2147483647.
template <class Integer, class Number>
bool Narrow(Number number, Integer& value) {
    if (!std::in_range<Integer>(number)) return false;
    value = static_cast<Integer>(number);
    return true;
}

// The parser stores 5 as unsigned and -5 as signed, so both forms are tried. 5.0 is stored as a
// float and is refused.
template <class Integer>
bool ReadInteger(const nlohmann::json& node, Integer& value) {
    if (node.is_number_unsigned()) return Narrow(node.get<uint64_t>(), value);
    return node.is_number_integer() && Narrow(node.get<int64_t>(), value);
}

}  // namespace

std::string JsonWriter::Build(const std::function<void(JsonWriter)>& write) {
    nlohmann::ordered_json root;
    write(JsonWriter(root));
    // No indentation gives compact text. The `replace` handler swaps invalid UTF-8 for U+FFFD,
    // where the default handler would throw.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonWriter::Write(bool value) { *m_node = value; }
void JsonWriter::Write(int32_t value) { *m_node = value; }
void JsonWriter::Write(int64_t value) { *m_node = value; }
void JsonWriter::Write(float value) { *m_node = value; }
void JsonWriter::Write(const std::string& value) { *m_node = value; }

void JsonWriter::BeginArray() { *m_node = nlohmann::ordered_json::array(); }
void JsonWriter::BeginObject() { *m_node = nlohmann::ordered_json::object(); }
// Growing an array or object can move its elements, so finish writing one item or member before
// asking for the next.
JsonWriter JsonWriter::NextItem() { return JsonWriter(m_node->emplace_back()); }
JsonWriter JsonWriter::Member(const char* name) { return JsonWriter((*m_node)[name]); }

Decoded JsonReader::Parse(std::string_view text, const std::function<bool(JsonReader)>& read) {
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return Decoded::NotJson;
    if (!root.is_object()) return Decoded::NotAnObject;
    return read(JsonReader(root)) ? Decoded::Complete : Decoded::Incomplete;
}

bool JsonReader::Read(bool& value) const {
    if (!m_node->is_boolean()) return false;
    m_node->get_to(value);
    return true;
}

bool JsonReader::Read(int32_t& value) const { return ReadInteger(*m_node, value); }
bool JsonReader::Read(int64_t& value) const { return ReadInteger(*m_node, value); }

bool JsonReader::Read(float& value) const {
    if (!m_node->is_number()) return false;
    const double number = m_node->get<double>();
    // Checked as a double before the cast: 1e39 is a valid double but exceeds the largest float,
    // about 3.4e38.
    if (std::abs(number) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(number);
    return true;
}

bool JsonReader::Read(std::string& value) const {
    if (!m_node->is_string()) return false;
    m_node->get_to(value);
    return true;
}

bool JsonReader::IsArray() const { return m_node->is_array(); }
bool JsonReader::IsObject() const { return m_node->is_object(); }
size_t JsonReader::Size() const { return m_node->size(); }
// The index is not checked; `Read` for vectors keeps it below `Size()`.
JsonReader JsonReader::Item(size_t index) const { return JsonReader((*m_node)[index]); }

JsonReader JsonReader::Member(const char* name) const {
    // Static, because the returned reader keeps its address. A null fails every type check, so an
    // absent field keeps its value and makes the record incomplete.
    static const nlohmann::json kAbsent;
    const auto member = m_node->find(name);
    return JsonReader(member == m_node->end() ? kAbsent : *member);
}

}  // namespace wl::detail

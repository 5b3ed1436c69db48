/*
 * Converts table values to and from bytes, and reads and writes whole table files. Every read goes
 * through Take, the one place that checks how much data is left and moves the view forward.
 * TableWriter mirrors these reads, and as the bytes carry no type marks, both sides must go
 * through the same types in the same order. Invalid UTF-8 is replaced when reading but refused
 * when writing.
 */
#include "core/tables/table_format.h"

#include <bit>

#include "base/files.h"

namespace TORVA::TBL {
namespace {

constexpr int kGroupBits = 7;
constexpr Byte kMoreFollows = 0x80;
constexpr int kLongestPrefix = 5;

// For a broken sequence, length counts the bytes to replace together; it is at least 1, which
// keeps AsValidUtf8 moving forward.
struct Sequence {
    std::size_t length;
    bool valid;
};

// The first character of `bytes`, or the broken start of one.
Sequence FirstSequence(std::string_view bytes) {
    // The caller must pass at least one byte.
    const Byte lead = bytes.front();
    if (lead < 0x80) return {1, true};
    // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only begin overlong forms,
    // and leads above 0xF4 exceed the Unicode range.
    if (lead < 0xC2 || lead > 0xF4) return {1, false};
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes.
    const std::size_t length = std::countl_one(lead);

    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    Byte lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    Byte highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < length; ++i) {
        // The offending byte is left out of the count and examined afresh: E2 82 41 yields one
        // U+FFFD for the first two bytes, then "A".
        if (i == bytes.size() || Byte(bytes[i]) < lowest || Byte(bytes[i]) > highest) return {i, false};
        // Only the second byte has a narrowed range; later ones may be any continuation byte.
        lowest = 0x80;
        highest = 0xBF;
    }
    return {length, true};
}

Text AsValidUtf8(std::string_view bytes) {
    Text text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Sequence sequence = FirstSequence(bytes);
        text += sequence.valid ? bytes.substr(0, sequence.length) : "\uFFFD";
        bytes.remove_prefix(sequence.length);
    }
    return text;
}

}  // namespace

void MemoryStream::Read(int& value) { value = static_cast<int>(ReadWord()); }

void MemoryStream::Read(float& value) { value = std::bit_cast<float>(ReadWord()); }

void MemoryStream::Read(Byte& value) { value = Take(1).front(); }

void MemoryStream::Read(Text& value) { value = AsValidUtf8(Take(ReadLength())); }

std::string_view MemoryStream::Take(std::size_t count) {
    if (count > m_rest.size()) throw TableError("the data ends too early");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

std::uint32_t MemoryStream::ReadWord() {
    const std::string_view bytes = Take(4);
    std::uint32_t word = 0;
    // Going through Byte prevents sign extension where char is signed. Bytes 2C 01 00 00 give 0x2C
    // + (1 << 8) = 300 on a host of either byte order.
    for (int i = 0; i < 4; ++i) word |= std::uint32_t{Byte(bytes[i])} << (8 * i);
    return word;
}

std::size_t MemoryStream::ReadLength() {
    std::uint32_t length = 0;
    for (int i = 0; i < kLongestPrefix; ++i) {
        const Byte group = Take(1).front();
        // Groups arrive lowest first: AC 02 gives 44 + (2 << 7) = 300.
        length |= std::uint32_t(group & ~kMoreFollows) << (kGroupBits * i);
        if (group & kMoreFollows) continue;
        // The fifth group is shifted by 28 and can reach bit 31, which would make the length
        // negative as an int.
        if (static_cast<int>(length) < 0) throw TableError("a text has a negative length");
        return length;
    }
    throw TableError("a text's length takes more than five bytes");
}

void TableWriter::Write(int value) { WriteWord(static_cast<std::uint32_t>(value)); }

void TableWriter::Write(float value) { WriteWord(std::bit_cast<std::uint32_t>(value)); }

void TableWriter::Write(Byte value) { m_bytes += static_cast<char>(value); }

void TableWriter::Write(const Text& value) {
    // Decoding alters only invalid text, so a difference reveals it, and whatever is written reads
    // back unchanged.
    if (AsValidUtf8(value) != value) throw TableError("a text is not UTF-8");
    std::size_t length = value.size();
    // The cast keeps the low eight bits: 300 writes AC, then 2 remains and is written without the
    // marker. An empty text is a single 0 byte.
    for (; length >= kMoreFollows; length >>= kGroupBits) Write(Byte(length | kMoreFollows));
    Write(Byte(length));
    m_bytes += value;
}

void TableWriter::WriteWord(std::uint32_t word) {
    for (int i = 0; i < 4; ++i) Write(Byte(word >> (8 * i)));
}

std::string ReadTableFile(const std::string& directoryPath, const char* fileName) {
    const std::filesystem::path path = std::filesystem::path(directoryPath) / fileName;
    std::optional<std::string> bytes = wl::ReadFile(path);
    if (!bytes) throw TableError("File not found, path : " + path.string());
    return std::move(*bytes);
}

void WriteTableFile(const std::string& directoryPath, const char* fileName, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(directoryPath) / fileName;
    if (!wl::WriteFileAtomically(path, bytes)) throw TableError("cannot write " + path.string());
}

}  // namespace TORVA::TBL

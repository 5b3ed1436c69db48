#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A table file is a row count followed by the rows, each being its columns back to back. Numbers are
// little-endian; a text is its UTF-8 bytes behind their count, written seven bits to a byte.
namespace TORVA::TBL {

using Byte = std::uint8_t;
using Text = std::string;

/// A table file that is absent, cut short or malformed, or that cannot be written.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decodes values from bytes that outlive it. Throws `TableError` rather than read past their end.
class MemoryStream {
public:
    explicit MemoryStream(std::string_view bytes) : m_rest(bytes) {}

    void Read(int& value);
    void Read(float& value);
    void Read(Byte& value);
    /// Sequences that are not UTF-8 become U+FFFD.
    void Read(Text& value);

private:
    std::string_view Take(std::size_t count);
    std::uint32_t ReadWord();
    std::size_t ReadLength();

    std::string_view m_rest;
};

/// Encodes values into a growing buffer.
class TableWriter {
public:
    void Write(int value);
    void Write(float value);
    void Write(Byte value);
    /// Throws `TableError` for a text that is not UTF-8.
    void Write(const Text& value);

    const std::string& Bytes() const { return m_bytes; }

private:
    void WriteWord(std::uint32_t word);

    std::string m_bytes;
};

/// Both throw `TableError` when they fail.
std::string ReadTableFile(const std::string& directoryPath, const char* fileName);
void WriteTableFile(const std::string& directoryPath, const char* fileName, std::string_view bytes);

}  // namespace TORVA::TBL

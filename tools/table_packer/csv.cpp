/*
 * Cuts CSV text into records of cells, each of which remembers the file, line and column where it
 * starts, so that errors can point there. ParseCsv drops a byte order mark and hands the rest to
 * CsvParser. Its readers take every character through Next, which keeps the remaining text and the
 * place in step. Faulty quoting ends the parse with a SourceError.
 */
#include "table_packer/csv.h"

#include <fmt/core.h>

namespace wl::packer {
namespace {

constexpr std::string_view kByteOrderMark = "\uFEFF";

class CsvParser {
public:
    CsvParser(const std::string& file, std::string_view text) : m_rest(text), m_place{file} {}

    std::vector<Record> ReadRecords() {
        std::vector<Record> records;
        while (!m_rest.empty()) {
            // Line ends are skipped one character at a time, so "\r\n" needs no case of its own
            // and blank lines give no record.
            if (!Skip('\r') && !Skip('\n')) records.push_back(ReadRecord());
        }
        return records;
    }

private:
    Record ReadRecord() {
        Record record{ReadCell()};
        while (Skip(',')) record.push_back(ReadCell());
        return record;
    }

    Cell ReadCell() {
        Cell cell{.place = m_place};
        // A quote counts only at the start of a cell; in a"b it is plain text.
        if (Skip('"')) {
            ReadQuoted(cell);
        } else {
            while (!AtCellEnd()) cell.text += Next();
        }
        return cell;
    }

    void ReadQuoted(Cell& cell) {
        while (true) {
            // Points at the start of the cell, since the place has by now run on to the end of the
            // text.
            if (m_rest.empty()) throw SourceError(cell.place, "this quote is never closed");
            const char next = Next();
            // A doubled quote stands for one: the second is skipped and the first is kept, so
            // "a""b" reads as a"b. Commas and line breaks in between are plain text.
            if (next == '"' && !Skip('"')) break;
            cell.text += next;
        }
        if (!AtCellEnd()) throw SourceError(m_place, "text follows the closing quote");
    }

    bool AtCellEnd() const {
        return m_rest.empty() || m_rest[0] == ',' || m_rest[0] == '\r' || m_rest[0] == '\n';
    }

    bool Skip(char wanted) {
        if (!m_rest.starts_with(wanted)) return false;
        Next();
        return true;
    }

    char Next() {
        const char next = m_rest.front();
        m_rest.remove_prefix(1);
        if (next == '\n') {
            ++m_place.line;
            m_place.column = 1;
        } else {
            // Columns count bytes, so a two-byte letter such as é moves the place by two.
            ++m_place.column;
        }
        return next;
    }

    std::string_view m_rest;
    Place m_place;
};

}  // namespace

std::string Place::ToString() const { return fmt::format("{}:{}:{}", file, line, column); }

SourceError::SourceError(const Place& place, const std::string& message)
    : std::runtime_error(place.ToString() + ": error: " + message) {}

std::vector<Record> ParseCsv(const std::string& file, std::string_view text) {
    // Removed before parsing, or it would become part of the first cell and hide an opening quote.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return CsvParser(file, text).ReadRecords();
}

}  // namespace wl::packer

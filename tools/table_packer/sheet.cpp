/*
 * Arranges CSV records into rows in catalogue column order, and encodes those rows as the bytes of
 * a table. AddFile turns the header into column indexes, which AddRow uses to place the cells, so
 * files of one table may order their columns differently. Rows and keys gather across files, which
 * makes a key unique in the whole table. Apart from the key, cells stay unparsed text until
 * Integer or Encode reads them.
 */
#include "table_packer/sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace wl::packer {
namespace {

using namespace TORVA::TBL;

// An empty cell counts as 0. The number must fill the whole cell, so "12a" and " 12" are refused,
// and one too large for the type fails through the error code. The finite check is for floats, as
// from_chars accepts "inf" and "nan".
template <class Number>
Number ParseNumber(const Cell& cell, std::string_view column, const char* expected) {
    Number value = 0;
    if (cell.text.empty()) return value;
    const char* end = cell.text.data() + cell.text.size();
    const auto [stop, error] = std::from_chars(cell.text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw SourceError(cell.place, fmt::format("{}: \"{}\" is not {}", column, cell.text, expected));
    }
    return value;
}

int ParseInteger(const Cell& cell, std::string_view column) {
    return ParseNumber<int>(cell, column, "a 32-bit whole number");
}

// A TableError is rethrown with the cell's place and column, so that the message leads back to the
// source.
void WriteCell(TableWriter& writer, const Cell& cell, const Column& column) try {
    switch (column.type) {
        case ColumnType::Integer:
            return writer.Write(ParseInteger(cell, column.name));
        case ColumnType::Float:
            return writer.Write(ParseNumber<float>(cell, column.name, "a number"));
        case ColumnType::Byte:
            return writer.Write(ParseNumber<Byte>(cell, column.name, "a whole number from 0 to 255"));
        case ColumnType::Text:
            return writer.Write(cell.text);
    }
} catch (const TableError& error) {
    throw SourceError(cell.place, column.name + ": " + error.what());
}

}  // namespace

void Sheet::AddFile(const std::string& file, std::string_view text) {
    const std::vector<Record> records = ParseCsv(file, text);
    if (records.empty()) throw SourceError({file}, "the header line is missing");
    const std::vector<std::size_t> indexes = ReadHeader(records.front());
    for (std::size_t i = 1; i < records.size(); ++i) AddRow(records[i], indexes);

    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        // Judged file by file, so a column that one file names is still noted for another that
        // does not. It is only recorded here, and CheckColumns throws it later.
        if (m_columns[i].use == ColumnUse::Read && !std::ranges::count(indexes, i)) {
            m_leftOut.push_back({{file}, m_columns[i].name});
        }
    }
}

// A column left out would ship as 0 or empty, which the game would take for the true value.
void Sheet::CheckColumns() const {
    if (m_leftOut.empty()) return;
    const auto& [place, column] = m_leftOut.front();
    throw SourceError(place, column + ": the game reads this column, and the file leaves it out");
}

int Sheet::Integer(const Record& row, std::string_view column) const {
    return ParseInteger(CellOf(row, column), column);
}

const Cell& Sheet::CellOf(const Record& row, std::string_view column) const {
    // For an unknown column IndexOf gives the number of columns, one past the row's last cell, so
    // at() throws.
    return row.at(IndexOf(column));
}

std::string Sheet::Encode() const {
    TableWriter writer;
    // The row count leads, so a table with no rows is just a 0.
    writer.Write(static_cast<int>(m_rows.size()));
    for (const Record& row : m_rows) {
        for (std::size_t i = 0; i < row.size(); ++i) WriteCell(writer, row[i], m_columns[i]);
    }
    return writer.Bytes();
}

std::size_t Sheet::IndexOf(std::string_view column) const {
    return std::ranges::find(m_columns, column, &Column::name) - m_columns.begin();
}

// Entry i is the catalogue index of the file's cell i. With columns _key, _a, _b, the header
// "_b,_key" gives {2, 0}.
std::vector<std::size_t> Sheet::ReadHeader(const Record& header) const {
    std::vector<std::size_t> indexes;
    for (const Cell& name : header) {
        const std::size_t index = IndexOf(name.text);
        if (index == m_columns.size()) throw SourceError(name.place, name.text + ": there is no such column");
        if (std::ranges::count(indexes, index)) throw SourceError(name.place, name.text + ": named twice");
        indexes.push_back(index);
    }
    return indexes;
}

void Sheet::AddRow(const Record& record, const std::vector<std::size_t>& indexes) {
    if (record.size() != indexes.size()) {
        // Points at the first surplus cell, or at the last cell of a short row. Under a header of
        // 3, a row of 5 gives min(3, 4) = 3, and a row of 2 gives min(3, 1) = 1.
        const Cell& odd = record[std::min(indexes.size(), record.size() - 1)];
        throw SourceError(odd.place,
                          fmt::format("the row has {} cells, the header {}", record.size(), indexes.size()));
    }
    // Columns that the file leaves out keep an empty text and the place of the row's first cell,
    // so later errors on them still point at the row.
    Record row(m_columns.size(), Cell{.place = record.front().place});
    for (std::size_t i = 0; i < record.size(); ++i) row[indexes[i]] = record[i];

    const Cell& key = row.front();
    // Must come before the parse, which would take an empty key for 0.
    if (key.text.empty()) throw SourceError(key.place, "_key: the key is missing");
    // Keys are compared as numbers, so 7 and 007 clash. On a clash emplace keeps the earlier
    // place, which the message quotes.
    const auto [first, added] = m_keys.emplace(Integer(row, "_key"), key.place);
    if (!added) {
        throw SourceError(key.place,
                          fmt::format("_key: {} is already used at {}", key.text, first->second.ToString()));
    }
    m_rows.push_back(std::move(row));
}

}  // namespace wl::packer

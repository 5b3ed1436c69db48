#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/catalogue.h"
#include "table_packer/csv.h"

namespace wl::packer {

/// The rows of one table as they stand in its source files. Every mistake is thrown as a `SourceError`.
class Sheet {
public:
    explicit Sheet(std::vector<TORVA::TBL::Column> columns) : m_columns(std::move(columns)) {}

    /// Adds the rows of a file whose first line names its columns. Those it leaves out are empty.
    void AddFile(const std::string& file, std::string_view text);
    /// Throws for the first file that left out a column that the game or the server reads.
    void CheckColumns() const;

    const std::vector<TORVA::TBL::Column>& Columns() const { return m_columns; }
    /// Each has one cell for every column, the key first.
    const std::vector<Record>& Rows() const { return m_rows; }
    bool HasKey(int key) const { return m_keys.contains(key); }
    int Integer(const Record& row, std::string_view column) const;
    const Cell& CellOf(const Record& row, std::string_view column) const;

    /// The contents of the .tbl file.
    std::string Encode() const;

private:
    std::size_t IndexOf(std::string_view column) const;
    std::vector<std::size_t> ReadHeader(const Record& header) const;
    void AddRow(const Record& record, const std::vector<std::size_t>& indexes);

    std::vector<TORVA::TBL::Column> m_columns;
    std::vector<Record> m_rows;
    std::map<int, Place> m_keys;
    std::vector<std::pair<Place, std::string>> m_leftOut;  ///< Read columns that a file did not name.
};

/// By the table's name, such as "table_unit".
using Sheets = std::map<std::string, Sheet>;

}  // namespace wl::packer

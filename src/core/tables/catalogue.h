#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/table.h"
#include "core/tables/table_format.h"

namespace TORVA::TBL {

enum class ColumnType { Integer, Float, Byte, Text };

struct Column {
    std::string name;
    ColumnType type;
    ColumnUse use = ColumnUse::Read;
};

/// A table as the loader and the packer see it.
struct TableInfo {
    using ReadTblDelegate = void (*)(MemoryStream&);

    std::string _fileName;  ///< Without its extension, which makes it the asset's name.
    ReadTblDelegate _readTblDelegate = nullptr;
    std::vector<Column> columns;
};

/// The tables that the game loads, in the order in which it does.
std::vector<TableInfo> LoadedTables();
/// Those, and then the ones that stay empty.
std::vector<TableInfo> AllTables();

/// The bytes of the asset with that name, such as "table_unit", if there is one.
using AssetSource = std::function<std::optional<std::string>(const std::string& name)>;

/// Reads each loaded table afresh; one without an asset keeps its rows. The first read error ends the
/// pass and is returned.
[[nodiscard]] std::optional<std::string> LoadTables(const AssetSource& findAsset);

/// Where the build puts the .tbl files.
std::string BuiltTablesFolder();
/// Loads the tables straight from there, without a bundle. Throws `TableError` when it cannot.
void LoadBuiltTables();

}  // namespace TORVA::TBL

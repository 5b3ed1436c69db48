/*
 * Describes the table classes as run-time records and uses these to fill the tables from named
 * assets. Each record carries a pointer to its table's read function, so LoadTables can treat all
 * tables alike. The caller's AssetSource decides where the bytes come from; LoadBuiltTables
 * supplies one that reads files from the build's folder. The rows end up in each table's static
 * storage, not in a returned value.
 */
#include "core/tables/catalogue.h"

#include "base/files.h"
#include "core/tables/table_account.h"
#include "core/tables/table_ai.h"
#include "core/tables/table_ai_deck.h"
#include "core/tables/table_battle_effect.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_game_item.h"
#include "core/tables/table_item.h"
#include "core/tables/table_item_drop.h"
#include "core/tables/table_league.h"
#include "core/tables/table_loading_tip.h"
#include "core/tables/table_master_set.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_mission.h"
#include "core/tables/table_orb_buff.h"
#include "core/tables/table_orb_cost.h"
#include "core/tables/table_orb_levelbuff.h"
#include "core/tables/table_random_box.h"
#include "core/tables/table_score.h"
#include "core/tables/table_shop.h"
#include "core/tables/table_skill_level.h"
#include "core/tables/table_string.h"
#include "core/tables/table_time_exp.h"
#include "core/tables/table_unit.h"
#include "core/tables/table_unit_enchant.h"
#include "core/tables/table_unit_level.h"
#include "core/tables/table_unit_skill.h"

namespace TORVA::TBL {
namespace {

// The field's C++ type picks the overload and its value is ignored. Byte needs its own, or it
// would be promoted to int and reported as Integer.
constexpr ColumnType TypeOf(int) { return ColumnType::Integer; }
constexpr ColumnType TypeOf(float) { return ColumnType::Float; }
constexpr ColumnType TypeOf(Byte) { return ColumnType::Byte; }
constexpr ColumnType TypeOf(const Text&) { return ColumnType::Text; }

template <class T>
TableInfo Describe() {
    // Cutting at the first dot turns "table_unit.tbl" into the asset name "table_unit".
    const std::string fileName = T::Loader::_fileName;
    // ReadTbl is overloaded; the type of the delegate selects the version that takes a stream.
    TableInfo info{._fileName = fileName.substr(0, fileName.find('.')),
                   ._readTblDelegate = &T::Loader::ReadTbl};
    using Values = typename T::Data::Values;
    // Columns can only be visited through a row, so an empty one stands in to yield names and
    // types.
    const Values blank;
    std::size_t index = 0;
    blank.ForEachColumn(blank, [&](const char* name, const auto& field) {
        // The visit and kUses expand from the same column list, so the running index always
        // matches the visited column.
        info.columns.push_back({name, TypeOf(field), Values::kUses[index++]});
    });
    return info;
}

template <class... Tables>
std::vector<TableInfo> DescribeEach() {
    return {Describe<Tables>()...};
}

}  // namespace

std::vector<TableInfo> LoadedTables() {
    return DescribeEach<table_account, table_card_deck, table_unit, table_unit_skill, table_unit_level,
                        table_string, table_master_set, table_master_skill, table_emoticon, table_shop,
                        table_loading_tip, table_ai, table_league, table_ai_deck, table_mission>();
}

std::vector<TableInfo> AllTables() {
    std::vector<TableInfo> tables = LoadedTables();
    const std::vector<TableInfo> others =
        DescribeEach<table_battle_effect, table_game_item, table_item, table_item_drop, table_orb_buff,
                     table_orb_cost, table_orb_levelbuff, table_random_box, table_score, table_skill_level,
                     table_time_exp, table_unit_enchant>();
    tables.insert(tables.end(), others.begin(), others.end());
    return tables;
}

std::optional<std::string> LoadTables(const AssetSource& findAsset) {
    for (const TableInfo& table : LoadedTables()) {
        const std::optional<std::string> bytes = findAsset(table._fileName);
        // Skipping leaves the table untouched, because rows are cleared only once reading starts.
        if (!bytes) continue;
        try {
            MemoryStream stream(*bytes);
            table._readTblDelegate(stream);
        } catch (const TableError& error) {
            // Earlier tables keep their new rows and later ones their old rows; the failing table
            // holds the rows read before the error.
            return table._fileName + ": " + error.what();
        }
    }
    return std::nullopt;
}

std::string BuiltTablesFolder() { return wl::AssetFolder() / "tables"; }

void LoadBuiltTables() {
    const std::string folder = BuiltTablesFolder();
    const std::optional<std::string> error =
        LoadTables([&](const std::string& name) { return ReadTableFile(folder, (name + ".tbl").c_str()); });
    if (error) throw TableError(*error);
}

}  // namespace TORVA::TBL

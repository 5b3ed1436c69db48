// An input chooses one of the tables and holds its file.

#include "core/tables/catalogue.h"
#include "core/tables/table_string.h"
#include "fuzzer.h"

namespace wl::fuzz {
namespace {

using namespace TORVA::TBL;

constexpr std::size_t kSeedBytes = 1024;

const std::vector<TableInfo> kTables = AllTables();

std::string OneRowOf(const TableInfo& table) {
    TableWriter writer;
    writer.Write(1);
    for (const Column& column : table.columns) {
        if (column.type == ColumnType::Integer) writer.Write(1001);
        if (column.type == ColumnType::Float) writer.Write(0.5f);
        if (column.type == ColumnType::Byte) writer.Write(Byte{1});
        if (column.type == ColumnType::Text) writer.Write(Text("aé한😀"));
    }
    return writer.Bytes();
}

/// Whatever was read, broken texts included, must be fit to write and read back unchanged.
void CheckStringTable() {
    table_string::Copy copy;
    for (const auto& row : table_string::Data::_list) copy.Add(*row);
    const std::string written = copy.Encode();
    MemoryStream stream(written);
    copy.Read(stream);
    Require(copy.Encode() == written, "a table survives a round trip");
    table_string::Data::Clear();
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (std::size_t i = 0; i < kTables.size(); ++i) seeds.push_back(WithChoice(i, OneRowOf(kTables[i])));
    for (std::size_t i = 0; i < LoadedTables().size(); ++i) {
        const std::string file = kTables[i]._fileName + ".tbl";
        seeds.push_back(
            WithChoice(i, ReadTableFile(BuiltTablesFolder(), file.c_str()).substr(0, kSeedBytes)));
    }
    return seeds;
}

void Run(std::string_view input) {
    const TableInfo& table = kTables[TakeChoice(input, kTables.size())];
    try {
        MemoryStream stream(input);
        table._readTblDelegate(stream);
    } catch (const TableError&) {
        // The one way in which reading may fail.
    }
    CheckStringTable();
}

}  // namespace wl::fuzz

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/tables/table_format.h"

namespace TORVA::TBL {

/// Whether anything in the game or the server reads a column. One that nothing reads may be left out of a
/// table's sources, and is then 0 or empty.
enum class ColumnUse { Read, Unread };

/// The rows of one table, in file order and by key. A row lives for as long as anyone holds it.
template <class Values>
struct Rows {
    using Row = std::shared_ptr<const Values>;

    /// Null when no row has that key.
    Row GetItem(int key) const {
        const auto found = _map.find(key);
        return found == _map.end() ? nullptr : found->second;
    }

    /// Throws `TableError` when the key is taken.
    void Add(Values values) {
        const Row row = std::make_shared<const Values>(std::move(values));
        if (!_map.emplace(row->_key, row).second) {
            throw TableError("the key " + std::to_string(row->_key) + " occurs twice");
        }
        _list.push_back(row);
    }

    void Clear() {
        _list.clear();
        _map.clear();
    }

    /// Replaces the rows. After a `TableError` those read before it remain.
    void Read(MemoryStream& stream) {
        Clear();
        int count = 0;
        stream.Read(count);
        for (int i = 0; i < count; ++i) {
            Values values;
            Values::ForEachColumn(values, [&](const char*, auto& field) { stream.Read(field); });
            Add(std::move(values));
        }
    }

    void Read(const std::string& directoryPath) {
        const std::string bytes = ReadTableFile(directoryPath, Values::kFileName);
        MemoryStream stream(bytes);
        Read(stream);
    }

    std::string Encode() const {
        TableWriter writer;
        writer.Write(static_cast<int>(_list.size()));
        for (const Row& row : _list) {
            Values::ForEachColumn(*row, [&](const char*, const auto& field) { writer.Write(field); });
        }
        return writer.Bytes();
    }

    std::vector<Row> _list;
    std::unordered_map<int, Row> _map;
};

/// The game's one copy of a table, for the main thread: `table_unit::Data::GetItem(1001)->_base_hp`.
/// Code on other threads, like the server, reads its own `table_unit::Copy` instead.
template <class RowValues>
class Table {
    static inline Rows<RowValues> m_rows;

public:
    using Copy = Rows<RowValues>;
    using Row = std::shared_ptr<const RowValues>;

    struct Data {
        using Values = RowValues;

        static constexpr const std::vector<Row>& _list = m_rows._list;
        static constexpr const std::unordered_map<int, Row>& _map = m_rows._map;

        static Row GetItem(int key) { return m_rows.GetItem(key); }
        static void Add(Values values) { m_rows.Add(std::move(values)); }
        static void Clear() { m_rows.Clear(); }
    };

    struct Loader {
        static constexpr const char* _fileName = RowValues::kFileName;

        static void ReadTbl(MemoryStream& memoryStream) { m_rows.Read(memoryStream); }
        static void ReadTbl(const std::string& directoryPath) { m_rows.Read(directoryPath); }
        static void WriteTbl(const std::string& directoryPath) {
            WriteTableFile(directoryPath, _fileName, m_rows.Encode());
        }
    };
};

}  // namespace TORVA::TBL

// A column that nothing reads is a field of another name (`_exp` becomes `_exp_unread`), so that code which
// starts to read it does not build until its mark says `Read`. The file and the packer know it by its column
// name alone.
#define WL_COLUMN_MEMBER_Read(name) name
#define WL_COLUMN_MEMBER_Unread(name) name##_unread
#define WL_COLUMN_MEMBER(name, use) WL_COLUMN_MEMBER_##use(name)
#define WL_COLUMN_FIELD(Type, name, use) Type WL_COLUMN_MEMBER(name, use){};
#define WL_COLUMN_VISIT(Type, name, use) visit(#name, row.WL_COLUMN_MEMBER(name, use));
#define WL_COLUMN_USE(Type, name, use) TORVA::TBL::ColumnUse::use,

/// Declares the class `name` and its row, `name_values`, from a list of columns in file order. Each column
/// says whether the game or the server reads it: `Read` or `Unread`.
#define WL_TABLE(name, COLUMNS)                                                    \
    struct name##_values {                                                         \
        COLUMNS(WL_COLUMN_FIELD)                                                   \
        static constexpr const char* kFileName = #name ".tbl";                     \
        static constexpr TORVA::TBL::ColumnUse kUses[] = {COLUMNS(WL_COLUMN_USE)}; \
        template <class Self, class Visitor>                                       \
        static void ForEachColumn(Self& row, Visitor&& visit) {                    \
            COLUMNS(WL_COLUMN_VISIT)                                               \
        }                                                                          \
    };                                                                             \
    struct name : Table<name##_values> {}

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace wl::server {

/// Card or emoticon keys. A column holds them as text.
using Keys = std::vector<int32_t>;

using SqlValue = std::variant<int64_t, std::string>;

inline SqlValue ToSql(const std::string& text) { return text; }
SqlValue ToSql(const Keys& keys);
template <class Number>
SqlValue ToSql(const Number& number) {
    return static_cast<int64_t>(number);
}

/// One run of a prepared statement: bind its parameters in order, then step and read columns in order.
class Query {
public:
    explicit Query(SQLite::Statement& statement) : m_statement(statement) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void Bind(const SqlValue& value);

    /// False when there is no further row.
    bool Step();

    void Read(std::string& value);
    void Read(Keys& value);
    template <class Number>
    void Read(Number& value) {
        value = static_cast<Number>(ReadInteger());
    }

private:
    int64_t ReadInteger();

    SQLite::Statement& m_statement;
    int m_parameter = 0;
    int m_column = 0;
};

/// The server's SQLite file. A row type (rows.h) names its table in `kTable`, has a field for each column
/// and the serial number `sid` as its key. SQL comes from literals only; values are always bound.
/// Not thread-safe. Every failure throws.
class Database {
public:
    /// Creates the file and its tables when they are missing. Unless `durable`, commits are not synced.
    Database(const std::filesystem::path& file, bool durable);
    ~Database();

    /// Keeps all that `work` wrote, or nothing when it throws.
    void Transact(const std::function<void()>& work);

    /// The rows for which the condition holds. It may end in ORDER BY and LIMIT.
    template <class Row, class... Values>
    std::vector<Row> Where(const char* condition, const Values&... values) {
        static const std::string kSelect = "SELECT " + Columns<Row>() + " FROM " + Row::kTable + " WHERE ";
        Query query(Prepare(kSelect + condition));
        (query.Bind(ToSql(values)), ...);
        std::vector<Row> rows;
        while (query.Step()) {
            Row::VisitFields(rows.emplace_back(), [&](const char*, auto& field) { query.Read(field); });
        }
        return rows;
    }

    template <class Row, class... Values>
    std::optional<Row> First(const char* condition, const Values&... values) {
        std::vector<Row> rows = Where<Row>(condition, values...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    template <class Row>
    std::optional<Row> Get(int64_t sid) {
        return First<Row>("sid = ?", sid);
    }

    template <class Row, class... Values>
    int32_t Count(const char* condition, const Values&... values) {
        Query query(Prepare(std::string("SELECT count(*) FROM ") + Row::kTable + " WHERE " + condition));
        (query.Bind(ToSql(values)), ...);
        query.Step();
        int32_t count = 0;
        query.Read(count);
        return count;
    }

    /// Returns the row with its new serial number.
    template <class Row>
    Row Insert(Row row) {
        static const std::string kSql = InsertSql(Row::kTable, Columns<Row>());
        Query query(Prepare(kSql));
        for (const Cell& cell : Cells(row)) query.Bind(cell.value);
        query.Step();
        row.sid = LastSid();
        return row;
    }

    /// Writes the columns that differ from the stored row: SQLite rewrites the index of every column that
    /// an update names.
    template <class Row>
    void Update(const Row& row) {
        WriteChanges(Row::kTable, row.sid, Cells(Get<Row>(row.sid).value()), Cells(row));
    }

    template <class Row>
    void Delete(const Row& row) {
        Query query(Prepare(std::string("DELETE FROM ") + Row::kTable + " WHERE sid = ?"));
        query.Bind(row.sid);
        query.Step();
    }

private:
    struct Cell {
        Cell(const char* name, SqlValue held);

        const char* column;
        SqlValue value;
    };

    template <class Row>
    static std::vector<Cell> Cells(const Row& row) {
        std::vector<Cell> cells;
        Row::VisitFields(
            row, [&](const char* name, const auto& field) { cells.emplace_back(name, ToSql(field)); });
        return cells;
    }

    template <class Row>
    static std::string Columns() {
        std::string columns;
        for (const Cell& cell : Cells(Row{})) columns.append(columns.empty() ? "" : ", ").append(cell.column);
        return columns;
    }

    static std::string InsertSql(std::string_view table, std::string_view columns);
    void WriteChanges(const char* table, int64_t sid, const std::vector<Cell>& stored,
                      const std::vector<Cell>& wanted);
    SQLite::Statement& Prepare(const std::string& sql);
    int64_t LastSid() const;

    std::unique_ptr<SQLite::Database> m_file;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
};

}  // namespace wl::server

/*
 * Runs the rows' SQL through one SQLite connection and a cache of prepared statements. The
 * templates in the header build the text and the values; a `Query` borrows the cached statement,
 * binds, steps and resets it at its end. Since equal SQL shares one statement, two queries with
 * the same text must not be alive at once.
 */
#include "server/store/database.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "server/store/schema.h"

namespace wl::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

SqlValue ToSql(const Keys& keys) { return fmt::format("{}", fmt::join(keys, ",")); }

// Leaves the cached statement ready for its next use and ends its hold on the database. `tryReset`
// does not throw, as a destructor must not.
Query::~Query() { m_statement.tryReset(); }

void Query::Bind(const SqlValue& value) {
    // SQLite numbers parameters from 1 but columns from 0, hence the increment before use here and
    // after use in the reads.
    std::visit([&](const auto& held) { m_statement.bind(++m_parameter, held); }, value);
}

bool Query::Step() {
    m_column = 0;
    return m_statement.executeStep();
}

void Query::Read(std::string& value) { value = m_statement.getColumn(m_column++).getString(); }
int64_t Query::ReadInteger() { return m_statement.getColumn(m_column++).getInt64(); }

void Query::Read(Keys& value) {
    std::string text;
    Read(text);
    value.clear();
    const char* const end = text.data() + text.size();
    // For "3,7", the parser reads 3 and stops at the comma, the loop steps over it, and 7 ends the
    // text. Empty text gives no keys.
    for (const char* next = text.data(); next < end; ++next) {
        next = std::from_chars(next, end, value.emplace_back()).ptr;
    }
}

Database::Cell::Cell(const char* name, SqlValue held) : column(name), value(std::move(held)) {}

Database::Database(const std::filesystem::path& file, bool durable) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    m_file = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                kBusyTimeoutMs);
    m_file->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // Stands outside the transaction below, because SQLite cannot switch to WAL or turn on foreign
    // keys within one.
    m_file->exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA cache_size = -32768");
    // A new file reports version 0. Tables and version are written together, so a failure halfway
    // leaves a file that the next start can set up.
    Transact([&] {
        const int version = m_file->execAndGet("PRAGMA user_version").getInt();
        if (version == kSchemaVersion) return;
        if (version != 0) {
            throw std::runtime_error(fmt::format("{} has schema version {}; this server reads version {}",
                                                 file.string(), version, kSchemaVersion));
        }
        m_file->exec(kSchema);
        m_file->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    });
}

// The statements are declared after the file, so they are destroyed before the connection they
// belong to.
Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at the start, so waiting for another writer happens before `work` runs.
    // If `work` throws, the destructor rolls back. Calls cannot be nested, as SQLite allows no
    // transaction inside another.
    SQLite::Transaction transaction(*m_file, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

// The first column is the serial number, which SQLite chooses for a row that has none yet.
std::string Database::InsertSql(std::string_view table, std::string_view columns) {
    std::string values = "nullif(?, 0)";
    // One placeholder for each comma: "sid, a, b" gives "nullif(?, 0), ?, ?".
    for (auto others = std::count(columns.begin(), columns.end(), ','); others > 0; --others) values += ", ?";
    return fmt::format("INSERT INTO {} ({}) VALUES ({})", table, columns, values);
}

// Compares by position, so both lists must hold the same columns in the same order, as `Cells`
// makes them for one row type.
void Database::WriteChanges(const char* table, int64_t sid, const std::vector<Cell>& stored,
                            const std::vector<Cell>& wanted) {
    std::vector<const char*> columns;
    std::vector<SqlValue> values;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i].value == stored[i].value) continue;
        columns.push_back(wanted[i].column);
        values.push_back(wanted[i].value);
    }
    if (columns.empty()) return;

    Query query(
        Prepare(fmt::format("UPDATE {} SET {} = ? WHERE sid = ?", table, fmt::join(columns, " = ?, "))));
    for (const SqlValue& value : values) query.Bind(value);
    query.Bind(sid);
    query.Step();
}

SQLite::Statement& Database::Prepare(const std::string& sql) {
    std::unique_ptr<SQLite::Statement>& statement = m_statements[sql];
    // If preparing throws, the entry stays null and the next call tries again. The reference
    // outlives a rehash, as the map holds just the pointer.
    if (!statement) statement = std::make_unique<SQLite::Statement>(*m_file, sql);
    return *statement;
}

// Belongs to the connection's latest insert, so it must be read before another one runs.
int64_t Database::LastSid() const { return m_file->getLastInsertRowid(); }

}  // namespace wl::server

/*
 * Wraps one SQLite connection so that each statement is prepared, given its parameters and stepped
 * through a `Rows`, while failed result codes become `DatabaseError`. The constructor opens the
 * file, sets the waiting time, registers fold_case and then runs the schema, which changes nothing
 * where the tables exist. A `Rows` must be gone before its `Database`, because sqlite3_close
 * refuses to close a connection that still has open statements. `Transaction` works on the same
 * connection through plain BEGIN and COMMIT statements, so everything run on that `Database` in
 * the meantime belongs to it.
 */
#include "server/game/storage/Database.h"

#include "base/CaseFolding.h"

#include <sqlite3.h>

namespace server {

namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kLockPatienceMs = 1000;

// A player's row repeats the name, the social id and the rating from `state`, so that they can be searched.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT, key_digest TEXT NOT NULL,
        name TEXT, facebook_id TEXT UNIQUE, rating INTEGER, state TEXT);
    CREATE TABLE IF NOT EXISTS bots (user_id INTEGER PRIMARY KEY ON CONFLICT IGNORE);
    CREATE TABLE IF NOT EXISTS recordings (
        id INTEGER PRIMARY KEY AUTOINCREMENT, area INTEGER, variant INTEGER, side TEXT, user_id INTEGER,
        is_win INTEGER, commands TEXT, UNIQUE (area, variant, side, user_id) ON CONFLICT REPLACE);
    CREATE TABLE IF NOT EXISTS logs (user_id INTEGER, time INTEGER, message TEXT, log TEXT);
    COMMIT;
)";

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(connection));
}

void foldCase(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string folded = engine::foldCase({text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
    // SQLITE_TRANSIENT makes SQLite take a copy, as `folded` is gone when this function returns.
    sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

Rows::Rows(sqlite3* connection, const char* sql) : _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

void Rows::bind(int value) {
    // SQLite counts parameters from 1, so `_bound` is raised before use: the first value goes to
    // 1, the second to 2.
    check(sqlite3_db_handle(_statement.get()), sqlite3_bind_int(_statement.get(), ++_bound, value));
}

void Rows::bind(std::string_view value) {
    check(sqlite3_db_handle(_statement.get()),
          sqlite3_bind_text64(_statement.get(), ++_bound, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::next() {
    const int result = sqlite3_step(_statement.get());
    // Both codes are normal outcomes of a step, yet neither is SQLITE_OK, so `check` would throw
    // on them.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(sqlite3_db_handle(_statement.get()), result);
    return result == SQLITE_ROW;
}

int Rows::integer(int column) const {
    return sqlite3_column_int(_statement.get(), column);
}

std::string Rows::text(int column) const {
    const unsigned char* text = sqlite3_column_text(_statement.get(), column);
    // A NULL column gives a null pointer, from which no string can be made; it reads as empty
    // text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    // Even a failed open usually yields a handle. It is owned before the check, so that it
    // supplies the message and is still closed when the check throws.
    _connection.reset(connection);
    check(connection, opened);
    sqlite3_busy_timeout(connection, kLockPatienceMs);
    // SQLite's own lower(), LIKE and NOCASE fold only ASCII. Only queries may call this: in an index, a view or a
    // trigger it would leave the file unreadable to a connection without it, and stale when the table of cases grows.
    check(connection,
          sqlite3_create_function_v2(connection, "fold_case", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     nullptr, foldCase, nullptr, nullptr, nullptr));
    check(connection, sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr));
}

int Database::lastInsertedId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(_connection.get()));
}

Transaction::Transaction(Database& database) : _database(database) {
    // IMMEDIATE takes the write lock at once, so a busy file fails here and not halfway, at the
    // first write after some reads.
    _database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is off only inside a transaction. After a commit, or when SQLite has already
    // rolled back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    _database.run("COMMIT");
}

} // namespace server

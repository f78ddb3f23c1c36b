#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The result of one SQL statement, a row at a time.
class Rows {
public:
    /// Steps to the next row; false when there is none.
    bool next();
    int integer(int column) const;
    std::string text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, const char* sql);
    void bind(int value);
    void bind(std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _bound = 0;
};

/// An SQLite file. Values reach a statement only as parameters, one for each "?". Any failure throws `DatabaseError`.
/// Statements may call fold_case(text), `engine::foldCase`, to compare texts regardless of case.
class Database {
public:
    /// Makes the file and its tables when they are missing.
    explicit Database(const std::string& path);

    template <class... Values>
    Rows select(const char* sql, const Values&... values) {
        Rows rows(_connection.get(), sql);
        (rows.bind(values), ...);
        return rows;
    }

    template <class... Values>
    void run(const char* sql, const Values&... values) {
        select(sql, values...).next();
    }

    int lastInsertedId() const;

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// Undoes everything done while it lived, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& _database;
};

} // namespace server

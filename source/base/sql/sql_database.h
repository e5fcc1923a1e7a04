#ifndef BASE_SQL_SQL_DATABASE_H
#define BASE_SQL_SQL_DATABASE_H

#include <QString>

#include <chrono>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace base {

// One SQLite connection. It is opened without SQLite's own mutex: a connection and its queries
// belong to one thread.
class SqlDatabase
{
public:
    enum TransactionMode : int32_t
    {
        DEFERRED = 0,
        IMMEDIATE = 1
    };

    using ScalarFunction = void (*)(sqlite3_context* context, int argc, sqlite3_value** argv);

    SqlDatabase() = default;
    ~SqlDatabase();

    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Opens or creates the file; the connection gets the busy time-out, refuses double-quoted
    // string literals and knows the SQL function casefold(text).
    bool open(const QString& path, std::chrono::milliseconds busy_timeout);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs one or more statements without reading rows.
    bool exec(const char* sql);

    bool beginTransaction(TransactionMode mode);
    bool commitTransaction();
    bool rollbackTransaction();

    bool createScalarFunction(const char* name, int argument_count, ScalarFunction function);

    QString lastError() const;
    // Rows that the last INSERT, UPDATE or DELETE changed.
    int64_t changes() const;

private:
    friend class SqlQuery;

    sqlite3* db_ = nullptr;
};

} // namespace base

#endif // BASE_SQL_SQL_DATABASE_H

#ifndef BASE_SQL_SQL_QUERY_H
#define BASE_SQL_SQL_QUERY_H

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

struct sqlite3_stmt;

namespace base {

class SqlDatabase;

// One prepared statement. Values only ever enter a statement through its parameters. The
// database must outlive the query.
class SqlQuery
{
public:
    enum StepResult
    {
        ROW = 0,
        DONE = 1,
        FAILED = 2
    };

    SqlQuery(SqlDatabase& database, std::string_view sql);
    ~SqlQuery();

    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;

    bool isPrepared() const { return statement_ != nullptr; }

    // Positions start at 1.
    bool bindInt64(int position, int64_t value);
    bool bindUInt64(int position, uint64_t value);
    bool bindText(int position, std::string_view utf8);
    bool bindText(int position, const QString& text);
    bool bindBlob(int position, const void* data, uint64_t size);
    bool bindBlob(int position, const QByteArray& blob);

    // Bind at the next position and advance it, whether the bind succeeded or not.
    SqlQuery& addInt64(int64_t value);
    SqlQuery& addUInt64(uint64_t value);
    SqlQuery& addText(const QString& text);
    SqlQuery& addBlob(const QByteArray& blob);

    StepResult next();
    // True when the statement yields a row or completes.
    bool exec();

    // Column indexes start at 0. Views stay valid until the next step or column call.
    int64_t columnInt64(int column) const;
    std::string_view columnTextView(int column) const;
    QString columnText(int column) const;
    std::span<const uint8_t> columnBlobView(int column) const;
    QByteArray columnBlob(int column) const;

private:
    void logError(const char* operation) const;

    SqlDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
    int next_position_ = 1;
};

} // namespace base

#endif // BASE_SQL_SQL_QUERY_H

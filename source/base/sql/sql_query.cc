#include "base/sql/sql_query.h"

#include <sqlite3.h>

#include "base/logging/logging.h"
#include "base/sql/sql_database.h"

namespace base {

namespace {

// SQLite reads a null data pointer as SQL NULL; an empty value must stay an empty text or blob.
const char kEmptyValue[] = "";

} // namespace

SqlQuery::SqlQuery(SqlDatabase& database, std::string_view sql) : database_(database)
{
    if (!database_.db_)
    {
        LOG(ERROR) << "Database is not open";
        return;
    }

    const int result =
        sqlite3_prepare_v2(database_.db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (result != SQLITE_OK)
    {
        LOG(ERROR) << "Unable to prepare statement:" << database_.lastError()
                   << "SQL:" << QByteArray(sql.data(), static_cast<qsizetype>(sql.size()));
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqlQuery::~SqlQuery()
{
    if (statement_)
        sqlite3_finalize(statement_);
}

bool SqlQuery::bindInt64(int position, int64_t value)
{
    if (!statement_)
        return false;
    if (sqlite3_bind_int64(statement_, position, value) != SQLITE_OK)
    {
        logError("bind int64");
        return false;
    }
    return true;
}

bool SqlQuery::bindUInt64(int position, uint64_t value)
{
    return bindInt64(position, static_cast<int64_t>(value));
}

bool SqlQuery::bindText(int position, std::string_view utf8)
{
    if (!statement_)
        return false;
    const char* data = utf8.data() ? utf8.data() : kEmptyValue;
    if (sqlite3_bind_text64(statement_, position, data, utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
    {
        logError("bind text");
        return false;
    }
    return true;
}

bool SqlQuery::bindText(int position, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return bindText(position, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool SqlQuery::bindBlob(int position, const void* data, uint64_t size)
{
    if (!statement_)
        return false;
    if (!data)
    {
        data = kEmptyValue;
        size = 0;
    }
    if (sqlite3_bind_blob64(statement_, position, data, size, SQLITE_TRANSIENT) != SQLITE_OK)
    {
        logError("bind blob");
        return false;
    }
    return true;
}

bool SqlQuery::bindBlob(int position, const QByteArray& blob)
{
    return bindBlob(position, blob.constData(), static_cast<uint64_t>(blob.size()));
}

SqlQuery& SqlQuery::addInt64(int64_t value)
{
    bindInt64(next_position_++, value);
    return *this;
}

SqlQuery& SqlQuery::addUInt64(uint64_t value)
{
    bindUInt64(next_position_++, value);
    return *this;
}

SqlQuery& SqlQuery::addText(const QString& text)
{
    bindText(next_position_++, text);
    return *this;
}

SqlQuery& SqlQuery::addBlob(const QByteArray& blob)
{
    bindBlob(next_position_++, blob);
    return *this;
}

SqlQuery::StepResult SqlQuery::next()
{
    if (!statement_)
        return FAILED;

    switch (sqlite3_step(statement_))
    {
        case SQLITE_ROW: return ROW;
        case SQLITE_DONE: return DONE;
        default: logError("step"); return FAILED;
    }
}

bool SqlQuery::exec()
{
    if (!statement_)
        return false;

    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW || result == SQLITE_DONE)
        return true;

    logError("execute");
    return false;
}

int64_t SqlQuery::columnInt64(int column) const
{
    if (!statement_)
        return 0;
    return sqlite3_column_int64(statement_, column);
}

std::string_view SqlQuery::columnTextView(int column) const
{
    if (!statement_)
        return {};
    const unsigned char* text = sqlite3_column_text(statement_, column);
    if (!text)
        return {};
    const int size = sqlite3_column_bytes(statement_, column);
    return std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

QString SqlQuery::columnText(int column) const
{
    const std::string_view text = columnTextView(column);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::span<const uint8_t> SqlQuery::columnBlobView(int column) const
{
    if (!statement_)
        return {};
    const void* blob = sqlite3_column_blob(statement_, column);
    if (!blob)
        return {};
    const int size = sqlite3_column_bytes(statement_, column);
    return std::span<const uint8_t>(static_cast<const uint8_t*>(blob), static_cast<size_t>(size));
}

QByteArray SqlQuery::columnBlob(int column) const
{
    const std::span<const uint8_t> blob = columnBlobView(column);
    return QByteArray(reinterpret_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.size()));
}

void SqlQuery::logError(const char* operation) const
{
    LOG(ERROR) << "Unable to" << operation << ":" << database_.lastError();
}

} // namespace base

#include "base/sql/sql_database.h"

#include <sqlite3.h>

#include "base/logging/logging.h"
#include "base/strings/case_folding.h"

namespace base {

namespace {

// casefold(text): Unicode full case folding, so that names compare without regard to case in
// every script ("Straße" and "STRASSE" fold alike).
void caseFold(sqlite3_context* context, int /* argc */, sqlite3_value** argv)
{
    const void* text = sqlite3_value_text16(argv[0]);
    if (!text)
    {
        sqlite3_result_null(context);
        return;
    }

    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString source = QString::fromRawData(static_cast<const QChar*>(text), bytes / 2);
    const QString folded = CaseFolding::fold(source);
    sqlite3_result_text16(context, folded.utf16(), static_cast<int>(folded.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

SqlDatabase::~SqlDatabase()
{
    close();
}

bool SqlDatabase::open(const QString& path, std::chrono::milliseconds busy_timeout)
{
    if (db_)
    {
        LOG(ERROR) << "Database is already open";
        return false;
    }

    const QByteArray utf8_path = path.toUtf8();
    int result = sqlite3_open_v2(utf8_path.constData(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK)
    {
        LOG(ERROR) << "Unable to open database:" << sqlite3_errstr(result) << "path:" << path;
        close();
        return false;
    }

    result = sqlite3_busy_timeout(db_, static_cast<int>(busy_timeout.count()));
    if (result != SQLITE_OK)
        LOG(WARNING) << "Unable to set busy timeout:" << sqlite3_errstr(result);

    // A double-quoted word is then always an identifier, never silently a string.
    const int ddl_result = sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, static_cast<int*>(nullptr));
    const int dml_result = sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
    if (ddl_result != SQLITE_OK || dml_result != SQLITE_OK)
    {
        LOG(ERROR) << "Unable to disable double-quoted strings:" << sqlite3_errstr(ddl_result)
                   << sqlite3_errstr(dml_result);
        close();
        return false;
    }

    if (!createScalarFunction("casefold", 1, caseFold))
    {
        close();
        return false;
    }

    return true;
}

void SqlDatabase::close()
{
    if (!db_)
        return;

    const int result = sqlite3_close_v2(db_);
    if (result != SQLITE_OK)
        LOG(ERROR) << "Unable to close database:" << sqlite3_errstr(result);
    db_ = nullptr;
}

bool SqlDatabase::exec(const char* sql)
{
    if (!db_)
    {
        LOG(ERROR) << "Database is not open";
        return false;
    }

    char* error_message = nullptr;
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, &error_message);
    if (result == SQLITE_OK)
        return true;

    LOG(ERROR) << "Unable to execute statement:" << (error_message ? error_message : "") << "SQL:" << sql;
    sqlite3_free(error_message);
    return false;
}

bool SqlDatabase::beginTransaction(TransactionMode mode)
{
    return exec(mode == IMMEDIATE ? "BEGIN IMMEDIATE" : "BEGIN");
}

bool SqlDatabase::commitTransaction()
{
    return exec("COMMIT");
}

bool SqlDatabase::rollbackTransaction()
{
    return exec("ROLLBACK");
}

bool SqlDatabase::createScalarFunction(const char* name, int argument_count, ScalarFunction function)
{
    if (!db_)
    {
        LOG(ERROR) << "Database is not open";
        return false;
    }

    const int result =
        sqlite3_create_function_v2(db_, name, argument_count, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   function, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
    {
        LOG(ERROR) << "Unable to create function" << name << ":" << sqlite3_errstr(result);
        return false;
    }
    return true;
}

QString SqlDatabase::lastError() const
{
    if (!db_)
        return QString();
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

int64_t SqlDatabase::changes() const
{
    if (!db_)
        return 0;
    return sqlite3_changes64(db_);
}

} // namespace base

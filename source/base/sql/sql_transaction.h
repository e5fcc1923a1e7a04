#ifndef BASE_SQL_SQL_TRANSACTION_H
#define BASE_SQL_SQL_TRANSACTION_H

#include "base/sql/sql_database.h"

namespace base {

// A transaction that is rolled back when it goes out of scope without a commit.
class SqlTransaction
{
public:
    explicit SqlTransaction(SqlDatabase& database);
    ~SqlTransaction();

    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool begin(SqlDatabase::TransactionMode mode);
    // A commit that fails is rolled back.
    bool commit();

private:
    SqlDatabase& database_;
    bool started_ = false;
};

} // namespace base

#endif // BASE_SQL_SQL_TRANSACTION_H

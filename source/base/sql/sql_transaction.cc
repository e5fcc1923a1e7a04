#include "base/sql/sql_transaction.h"

namespace base {

SqlTransaction::SqlTransaction(SqlDatabase& database) : database_(database) {}

SqlTransaction::~SqlTransaction()
{
    if (started_)
        database_.rollbackTransaction();
}

bool SqlTransaction::begin(SqlDatabase::TransactionMode mode)
{
    if (started_)
        return false;
    started_ = database_.beginTransaction(mode);
    return started_;
}

bool SqlTransaction::commit()
{
    if (!started_)
        return false;
    started_ = false;
    if (database_.commitTransaction())
        return true;
    database_.rollbackTransaction();
    return false;
}

} // namespace base

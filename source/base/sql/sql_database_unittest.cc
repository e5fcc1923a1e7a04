#include "base/sql/sql_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"

namespace base {

namespace {

using namespace std::chrono_literals;

class SqlDatabaseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_dir_.isValid()) << "no temporary directory";
        ASSERT_TRUE(db_.open(path(), 5000ms));
        ASSERT_TRUE(
            db_.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, text TEXT NOT NULL, blob BLOB NOT NULL)"));
    }

    QString path() const { return temp_dir_.filePath("test.db3"); }

    // The single text of a one-row query, nullopt when it yields no row; a NULL reads as "<null>".
    std::optional<QString> selectText(const char* sql, const QString& argument)
    {
        SqlQuery query(db_, sql);
        query.addText(argument);
        if (query.next() != SqlQuery::ROW)
            return std::nullopt;
        if (query.columnTextView(0).data() == nullptr)
            return QString("<null>");
        return query.columnText(0);
    }

    int64_t count(const char* sql)
    {
        SqlQuery query(db_, sql);
        return query.next() == SqlQuery::ROW ? query.columnInt64(0) : -1;
    }

    QTemporaryDir temp_dir_;
    SqlDatabase db_;
};

TEST_F(SqlDatabaseTest, SecondOpenIsRefusedAndTheConnectionKeepsWorking)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(db_.open(path(), 5000ms));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Database is already open"), std::string::npos);
    EXPECT_TRUE(db_.isOpen());
    EXPECT_TRUE(db_.exec("INSERT INTO t (text, blob) VALUES ('a', x'00')"));
}

TEST(SqlDatabaseOpenTest, MissingDirectoryLeavesTheObjectClosed)
{
    QTemporaryDir temp_dir;
    ASSERT_TRUE(temp_dir.isValid()) << "no temporary directory";
    SqlDatabase db;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(db.open(temp_dir.filePath("missing/test.db3"), 5000ms));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to open database:"), std::string::npos);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(db.lastError().isEmpty());
}

TEST_F(SqlDatabaseTest, DoubleQuotedWordIsAnIdentifierNotAString)
{
    testing::internal::CaptureStderr();
    SqlQuery query(db_, "SELECT 1 FROM t WHERE text = \"abc\"");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(query.isPrepared());
    EXPECT_NE(log.find("no such column"), std::string::npos) << log;
}

TEST_F(SqlDatabaseTest, CaseFoldFoldsFullyWithIcu)
{
    struct Case
    {
        const char* sql;
        QString argument;
        QString expected;
    };
    const Case cases[] = {
        { "SELECT casefold(NULL)", QString(), "<null>" },
        { "SELECT casefold(?)", "", "" },
        { "SELECT casefold(?)", "ABC", "abc" },
        { "SELECT casefold(?)", QString::fromUtf8("Straße"), "strasse" },
        { "SELECT casefold(?)", "STRASSE", "strasse" },
        { "SELECT casefold(?)", QString::fromUtf8("ΣΊΣΥΦΟΣ"), QString::fromUtf8("σίσυφοσ") },
        // Dotted capital I folds to i followed by a combining dot, so it is not "i".
        { "SELECT casefold(?)", QString::fromUtf8("İ"), QString::fromUtf8("i\u0307") },
        { "SELECT casefold(123)", QString(), "123" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.argument.toStdString());
        const std::optional<QString> result = selectText(c.sql, c.argument);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
    }

    testing::internal::CaptureStderr();
    SqlQuery two_arguments(db_, "SELECT casefold('a', 'b')");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(two_arguments.isPrepared());
}

TEST_F(SqlDatabaseTest, QueryOnClosedDatabaseLogsOnceAndFailsQuietly)
{
    SqlDatabase closed;
    testing::internal::CaptureStderr();
    SqlQuery query(closed, "SELECT 1");
    EXPECT_EQ(query.next(), SqlQuery::FAILED);
    EXPECT_FALSE(query.exec());
    EXPECT_FALSE(query.bindInt64(1, 1));
    EXPECT_EQ(query.columnInt64(0), 0);
    EXPECT_TRUE(query.columnText(0).isEmpty());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Database is not open"), log.rfind("Database is not open")) << log;
    EXPECT_NE(log.find("Database is not open"), std::string::npos) << log;
}

TEST_F(SqlDatabaseTest, EmptyValuesAreEmptyTextAndBlobNotNull)
{
    {
        SqlQuery insert(db_, "INSERT INTO t (text, blob) VALUES (?, ?)");
        insert.addText(QString()).addBlob(QByteArray());
        ASSERT_TRUE(insert.exec());
    }
    SqlQuery query(db_, "SELECT typeof(text), length(text), typeof(blob), length(blob) FROM t");
    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_EQ(query.columnText(0), "text");
    EXPECT_EQ(query.columnInt64(1), 0);
    EXPECT_EQ(query.columnText(2), "blob");
    EXPECT_EQ(query.columnInt64(3), 0);

    SqlQuery blob(db_, "SELECT blob FROM t");
    ASSERT_EQ(blob.next(), SqlQuery::ROW);
    EXPECT_TRUE(blob.columnBlobView(0).empty());
    EXPECT_TRUE(blob.columnBlob(0).isEmpty());
}

TEST_F(SqlDatabaseTest, ValuesRoundTripThroughParametersOnly)
{
    // A value that would change the statement if it were spliced into the SQL text.
    const QString hostile = "x'); DROP TABLE t; --";
    const QByteArray blob("\x00\x01\xff", 3);
    {
        SqlQuery insert(db_, "INSERT INTO t (text, blob) VALUES (?, ?)");
        insert.addText(hostile).addBlob(blob);
        ASSERT_TRUE(insert.exec());
    }
    SqlQuery query(db_, "SELECT text, blob FROM t");
    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_EQ(query.columnText(0), hostile);
    EXPECT_EQ(query.columnBlob(1), blob);
    EXPECT_EQ(query.next(), SqlQuery::DONE);
}

TEST_F(SqlDatabaseTest, FailedBindStillAdvancesThePosition)
{
    SqlQuery query(db_, "SELECT ?");
    testing::internal::CaptureStderr();
    query.addInt64(1).addInt64(2); // The second has no parameter to go to.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Unable to bind int64"), std::string::npos) << log;
    EXPECT_FALSE(query.bindInt64(2, 2));

    SqlQuery second(db_, "SELECT ?, ?");
    EXPECT_FALSE(second.bindText(3, QString("x")));
    second.addInt64(7).addInt64(8);
    ASSERT_EQ(second.next(), SqlQuery::ROW);
    EXPECT_EQ(second.columnInt64(1), 8);
}

TEST_F(SqlDatabaseTest, UnsignedValueKeepsItsBits)
{
    SqlQuery query(db_, "SELECT ?");
    query.addUInt64(UINT64_MAX);
    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_EQ(query.columnInt64(0), -1);
}

TEST_F(SqlDatabaseTest, ExecOfSelectIsTrueAfterFirstRow)
{
    ASSERT_TRUE(db_.exec("INSERT INTO t (text, blob) VALUES ('a', x''), ('b', x'')"));
    SqlQuery query(db_, "SELECT text FROM t");
    EXPECT_TRUE(query.exec());
}

TEST_F(SqlDatabaseTest, TransactionStartsOnceCommitsOnceAndRollsBackAtScopeEnd)
{
    {
        SqlTransaction transaction(db_);
        EXPECT_FALSE(transaction.commit()); // Not started: nothing is sent.
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        EXPECT_FALSE(transaction.begin(SqlDatabase::IMMEDIATE));
        ASSERT_TRUE(db_.exec("INSERT INTO t (text, blob) VALUES ('kept', x'')"));
        EXPECT_TRUE(transaction.commit());
        EXPECT_FALSE(transaction.commit());
    }
    {
        SqlTransaction transaction(db_);
        ASSERT_TRUE(transaction.begin(SqlDatabase::DEFERRED));
        ASSERT_TRUE(db_.exec("INSERT INTO t (text, blob) VALUES ('dropped', x'')"));
    }
    EXPECT_EQ(count("SELECT count(*) FROM t"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM t WHERE text = 'kept'"), 1);
    // No transaction is left open.
    EXPECT_TRUE(db_.beginTransaction(SqlDatabase::DEFERRED));
    EXPECT_TRUE(db_.rollbackTransaction());
}

TEST_F(SqlDatabaseTest, CommitThatFailsIsRolledBack)
{
    ASSERT_TRUE(db_.exec("INSERT INTO t (text, blob) VALUES ('old', x'')"));
    SqlDatabase reader;
    ASSERT_TRUE(reader.open(path(), 5000ms));

    SqlDatabase writer;
    ASSERT_TRUE(writer.open(path(), 100ms));
    SqlTransaction transaction(writer);
    ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
    ASSERT_TRUE(writer.exec("INSERT INTO t (text, blob) VALUES ('lost', x'')"));

    // A reader in the middle of a statement holds a shared lock that the commit must wait for.
    SqlQuery reading(reader, "SELECT text FROM t");
    ASSERT_NE(reading.next(), SqlQuery::FAILED);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(transaction.commit());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("COMMIT"), std::string::npos) << log;

    EXPECT_EQ(count("SELECT count(*) FROM t"), 1);
    // The writer is out of its transaction and can start another.
    EXPECT_TRUE(writer.beginTransaction(SqlDatabase::DEFERRED));
    EXPECT_TRUE(writer.rollbackTransaction());
}

} // namespace

} // namespace base

#ifndef HOST_STORAGE_DATABASE_TEST_SUPPORT_H
#define HOST_STORAGE_DATABASE_TEST_SUPPORT_H

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "base/peer/user.h"
#include "host/storage/database.h"

namespace host {

// A host database opened on a fresh file in a temporary directory.
class DatabaseTest : public testing::Test
{
protected:
    void SetUp() override;

    QString directory() const { return temp_dir_.path(); }
    QString path() const { return temp_dir_.filePath("host.db3"); }

    QTemporaryDir temp_dir_;
    Database db_;
};

// A valid user of the 4096-bit group with a made-up verifier, cheap to make.
base::User testUser(const QString& name, uint32_t flags = base::User::ENABLED);

// The host_database_child program started with |arguments|; the caller waits for it.
std::unique_ptr<QProcess> startDatabaseChild(const QStringList& arguments);

// Runs host_database_child to its end; its exit code, -1 when it did not exit normally.
int runDatabaseChild(const QStringList& arguments, QString* output = nullptr);

} // namespace host

#endif // HOST_STORAGE_DATABASE_TEST_SUPPORT_H

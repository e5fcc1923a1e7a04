#include "host/storage/database_test_support.h"

#include <QFileInfo>

#include "testing/child_process.h"

namespace host {

void DatabaseTest::SetUp()
{
    ASSERT_TRUE(temp_dir_.isValid()) << "no temporary directory";
    ASSERT_TRUE(db_.open(path())) << "cannot open a database in " << directory().toStdString();
}

base::User testUser(const QString& name, uint32_t flags)
{
    base::User user;
    user.name = name;
    user.group = "4096";
    user.salt = QByteArray(16, 's');
    user.verifier = QByteArray("\x02\x03", 2);
    user.sessions = 1;
    user.flags = flags;
    return user;
}

std::unique_ptr<QProcess> startDatabaseChild(const QStringList& arguments)
{
    const QString program = QString::fromStdString(testing_support::childProgramPath("host_database_child"));
    EXPECT_TRUE(QFileInfo(program).isExecutable()) << "child program missing: " << program.toStdString();

    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    EXPECT_TRUE(process->waitForStarted(30000)) << "child did not start: " << program.toStdString();
    return process;
}

int runDatabaseChild(const QStringList& arguments, QString* output)
{
    std::unique_ptr<QProcess> process = startDatabaseChild(arguments);
    if (!process->waitForFinished(120000))
    {
        ADD_FAILURE() << "child did not finish";
        process->kill();
        process->waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process->readAllStandardOutput());
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

} // namespace host

#include "host/service/workers/seat_user.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// A command of the seat's user through the user's own manager (the systemd-run stand-in, first on
// PATH), which expands "$$", "${NAME}" and a word "$NAME" in the command line it is given.
TEST(SeatUserTest, TheCommandGetsItsWordsAsTheyStandAndItsOutputAndExitCodeComeBack)
{
    test::ensureCoreApplication();
    testing_support::LoginSandbox login;
    ASSERT_TRUE(login.ready()) << login.error();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("run"));
    for (const QString& path : { dir.path(), dir.filePath("run") })
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0777), 0);
    QFile runner(dir.filePath("bin/systemd-run"));
    ASSERT_TRUE(runner.open(QIODevice::WriteOnly));
    runner.write(
        "#!/bin/bash\nexport TELVO_STAND_IN_DIR=" + QFile::encodeName(dir.filePath("run")) + "\nexec " +
        QByteArray::fromStdString(testing_support::testingSourcePath("stand_ins/systemd_run_stand_in.sh")) +
        " \"$@\"\n");
    runner.close();
    ASSERT_TRUE(
        runner.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ':' + old_path);
    QLocalServer bus;
    ASSERT_TRUE(bus.listen(login.runtimeDir() + "/bus")) << bus.errorString().toStdString();

    SeatUser user;
    user.session_id = "c7";
    user.uid = login.uid();
    user.gid = login.uid();
    user.name = login.userName();
    user.home = "/nonexistent";
    const QStringList words = { "${HOME}", "$HOME", "$$", "a$1", "%h", "end$" };
    QProcess process;
    user.prepare(&process, "/bin/sh",
                 QStringList { "-c", "id -u; printf '%s\\n' \"$@\"; exit 3", "sh" } + words, 10s);
    process.setStandardInputFile(QProcess::nullDevice());
    ASSERT_TRUE(SeatUser::start(&process));
    ASSERT_TRUE(process.waitForFinished(30000));
    qputenv("PATH", old_path);

    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList { QString::number(login.uid()) } + words)
        << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 3);
    QFile calls(dir.filePath("run/calls"));
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    EXPECT_TRUE(calls.readAll().startsWith("systemd-run|--user|--wait|--pipe|"));
}

} // namespace
} // namespace host

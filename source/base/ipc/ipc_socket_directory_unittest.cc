#include "base/ipc/ipc_socket_directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "testing/stderr_capture.h"

namespace base {
namespace {

constexpr uid_t kNobody = 65534;

struct stat statOf(const QString& path)
{
    struct stat info
    {
    };
    lstat(path.toLocal8Bit().constData(), &info);
    return info;
}

TEST(IpcSocketDirectoryTest, MakesOrMendsTheDirectoryAsRootOwned0755)
{
    ASSERT_EQ(geteuid(), 0u) << "needs root: the directory belongs to root";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());

    struct Case
    {
        const char* what;
        mode_t umask_value;
        std::function<bool(const QString& directory)> prepare;
    };
    const Case cases[] = {
        { "missing, strict umask", 0077, [](const QString&) { return true; } },
        { "missing, open umask", 0000, [](const QString&) { return true; } },
        { "open to everybody", 0022,
          [](const QString& directory) {
              return QDir().mkdir(directory) && chmod(directory.toLocal8Bit().constData(), 01777) == 0;
          } },
        { "owner only", 0022,
          [](const QString& directory) {
              return QDir().mkdir(directory) && chmod(directory.toLocal8Bit().constData(), 0700) == 0;
          } },
    };

    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString directory = root.path() + QString("/run-%1").arg(index++);
        ASSERT_TRUE(c.prepare(directory));

        const mode_t old_umask = umask(c.umask_value);
        const IpcSocketDirectory socket_directory((directory + "/channel").toLocal8Bit());
        umask(old_umask);

        EXPECT_TRUE(socket_directory.isValid());
        const struct stat info = statOf(directory);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0755u);
        EXPECT_EQ(info.st_uid, 0u);
    }
}

TEST(IpcSocketDirectoryTest, RefusesWhatIsNoDirectoryOfRoot)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString real = root.path() + "/real";
    ASSERT_TRUE(QDir().mkdir(real));
    ASSERT_EQ(chmod(real.toLocal8Bit().constData(), 0777), 0);

    struct Case
    {
        const char* what;
        std::function<bool(const QString& directory)> prepare;
        const char* log;
        const char* below = ""; // Where the directory lies below the test's own.
    };
    const Case cases[] = {
        { "a symbolic link to a directory",
          [&](const QString& directory) { return QFile::link(real, directory); },
          "is a symbolic link or no directory" },
        { "a file", [](const QString& directory) { return QFile(directory).open(QIODevice::WriteOnly); },
          "is a symbolic link or no directory" },
        { "a directory of another user",
          [](const QString& directory) {
              return QDir().mkdir(directory) &&
                     chown(directory.toLocal8Bit().constData(), kNobody, kNobody) == 0;
          },
          "belongs to user 65534" },
        { "a missing parent", [](const QString&) { return true; }, "Unable to open the parent", "/missing" },
    };

    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        test::StderrCapture capture;
        const QString directory = root.path() + c.below + QString("/taken-%1").arg(index++);
        ASSERT_TRUE(c.prepare(directory));

        const IpcSocketDirectory socket_directory((directory + "/channel").toLocal8Bit());
        EXPECT_FALSE(socket_directory.isValid());
        EXPECT_TRUE(capture.contains(c.log)) << capture.text().toStdString();
    }
    // Nothing was done to what the link leads to.
    EXPECT_EQ(statOf(real).st_mode & 07777, 0777u);
    EXPECT_FALSE(QFile::exists(real + "/channel"));
}

} // namespace
} // namespace base

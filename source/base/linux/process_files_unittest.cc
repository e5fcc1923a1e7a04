#include "base/linux/process_files.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testing/core_application.h"

namespace base {

namespace {

QByteArray writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath("file");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(content), content.size());
    return QFile::encodeName(path);
}

TEST(ProcessFilesTest, FileOverTheLimitIsReadAsEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr size_t kLimit = 10000;
    const QByteArray at_limit(kLimit, 'a');

    EXPECT_EQ(ProcessFiles::readFile(writeFile(dir, at_limit), kLimit), at_limit);
    EXPECT_TRUE(ProcessFiles::readFile(writeFile(dir, at_limit + 'b'), kLimit).isEmpty());
    EXPECT_TRUE(ProcessFiles::readFile(dir.filePath("missing").toUtf8(), kLimit).isEmpty());
}

TEST(ProcessFilesTest, EnvironmentOfARealProcessAndItsLimit)
{
    // The kernel takes up to 128 KiB per variable: three of them pass the limit.
    test::ensureCoreApplication();
    const QByteArray filler(100 * 1024, 'x');
    for (const bool oversized : { false, true })
    {
        SCOPED_TRACE(oversized ? "oversized" : "small");
        QProcessEnvironment environment;
        environment.insert("DISPLAY", ":7");
        environment.insert("DISPLAY", ":8");
        if (oversized)
        {
            for (const char* name : { "FILL_A", "FILL_B", "FILL_C" })
                environment.insert(name, QString::fromLatin1(filler));
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start("sleep", { "30" });
        ASSERT_TRUE(child.waitForStarted());
        // Until the child has executed the program its environ is the parent's copy, and while
        // the kernel sets up the new image it reads as empty.
        const QString exe = QString("/proc/%1/exe").arg(child.processId());
        const QByteArray environ_path = "/proc/" + QByteArray::number(child.processId()) + "/environ";
        ASSERT_TRUE(test::waitUntil([&]() {
            return QFile::symLinkTarget(exe).endsWith("/sleep") &&
                   !ProcessFiles::readFile(environ_path, 4 * 1024 * 1024).isEmpty();
        }));

        const QList<QByteArray> items =
            ProcessFiles::splitAtNul(ProcessFiles::read(static_cast<pid_t>(child.processId()), "/environ"));
        if (oversized)
        {
            EXPECT_TRUE(items.isEmpty());
        }
        else
        {
            EXPECT_TRUE(ProcessFiles::hasDisplay(items));
            EXPECT_EQ(ProcessFiles::environmentValue(items, "DISPLAY="), ":8");
        }
        child.kill();
        child.waitForFinished();
    }
}

TEST(ProcessFilesTest, PartsOfTheFiles)
{
    using Items = QList<QByteArray>;
    EXPECT_EQ(ProcessFiles::splitAtNul(QByteArray("a\0b\0", 4)), (Items { "a", "b" }));
    EXPECT_EQ(ProcessFiles::splitAtNul(QByteArray("a\0\0b", 4)), (Items { "a", "", "b" }));
    EXPECT_TRUE(ProcessFiles::splitAtNul(QByteArray()).isEmpty());

    const Items environment { "DISPLAY=:1", "XAUTHORITY=/a", "DISPLAY=:2", "DISPLAYX=:3" };
    EXPECT_EQ(ProcessFiles::environmentValue(environment, "DISPLAY="), ":2");
    EXPECT_TRUE(ProcessFiles::environmentValue(environment, "WAYLAND_DISPLAY=").isNull());
    EXPECT_FALSE(ProcessFiles::hasDisplay({ "DISPLAYX=:3", "HOME=/" }));
    EXPECT_TRUE(ProcessFiles::hasDisplay({ "WAYLAND_DISPLAY=wayland-0" }));

    struct Case
    {
        Items arguments;
        QByteArray display;
        QByteArray authority;
    };
    const Case cases[] = {
        { { "Xorg", ":0", "-auth", "/run/a" }, ":0", "/run/a" },
        { { "Xorg", ":x", ":", ":12", ":13" }, ":12", "" },
        { { "Xwayland", "-auth" }, "", "" },
        { { "Xorg", "-auth", "/a", "-auth", "/b", ":1" }, ":1", "/b" },
        { { "Xorg", ":99999999999" }, "", "" },
    };
    for (const Case& test : cases)
    {
        const ProcessFiles::XServerArguments parsed = ProcessFiles::xServerArguments(test.arguments);
        EXPECT_EQ(parsed.display, test.display) << test.arguments.join(' ').constData();
        EXPECT_EQ(parsed.authority, test.authority) << test.arguments.join(' ').constData();
    }

    EXPECT_TRUE(ProcessFiles::isDumpingCore("Name:\tx\nCoreDumping:\t1\n"));
    EXPECT_FALSE(ProcessFiles::isDumpingCore("Name:\tx\nCoreDumping:\t0\n"));
}

} // namespace

} // namespace base

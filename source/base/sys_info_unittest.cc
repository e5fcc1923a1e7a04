#include "base/sys_info.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/utsname.h>

#include "base/crypto/generic_hash.h"
#include "base/file_head_reader.h"

namespace base {
namespace {

class SysInfoFilesTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

    std::string write(const char* name, const QByteArray& content)
    {
        const QString path = temp_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path.toStdString();
    }

    std::string missing() const { return temp_.filePath("missing").toStdString(); }

    static QString kernelName()
    {
        struct utsname info;
        EXPECT_EQ(uname(&info), 0);
        return QString::fromLocal8Bit(info.sysname);
    }

    QTemporaryDir temp_;
};

TEST_F(SysInfoFilesTest, PrettyName)
{
    struct Case
    {
        QByteArray content;
        QString expected; // Empty: the kernel's system name.
    };
    const Case cases[] = {
        { "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "Debian GNU/Linux 12 (bookworm)" },
        { "  PRETTY_NAME='Single quoted'  \r\n", "Single quoted" },
        { "PRETTY_NAME=Bare words\n", "Bare words" },
        { "PRETTY_NAME=\"Mixed'\n", "\"Mixed'" },
        { "PRETTY_NAME=\"\"\n", "" },
        { "PRETTY_NAME =Blank before equals\n", "" },
        { "pretty_name=lower case\n", "" },
        { "PRETTY_NAME=First\nPRETTY_NAME=Second\n", "First" },
        { QByteArray("PRETTY_NAME=\xd0\x9e\xd0\xA1\n"), QString::fromUtf8("ОС") },
        { "", "" },
    };
    for (const Case& c : cases)
    {
        const std::string path = write("os-release", c.content);
        const QString expected = c.expected.isEmpty() ? kernelName() : c.expected;
        EXPECT_EQ(SysInfo::operatingSystemName(path.c_str(), missing().c_str()), expected)
            << c.content.data();
    }
}

TEST_F(SysInfoFilesTest, OsReleaseFallbackOnlyWhenFirstFileIsMissing)
{
    const std::string fallback = write("usr-os-release", "PRETTY_NAME=From usr lib\n");
    EXPECT_EQ(SysInfo::operatingSystemName(missing().c_str(), fallback.c_str()), "From usr lib");

    const std::string first = write("os-release", "NAME=NoPretty\n");
    EXPECT_EQ(SysInfo::operatingSystemName(first.c_str(), fallback.c_str()), kernelName());

    EXPECT_EQ(SysInfo::operatingSystemName(missing().c_str(), missing().c_str()), kernelName());
}

TEST_F(SysInfoFilesTest, OsReleaseIsReadWithLimit)
{
    // A name beyond the size limit is not reached.
    const std::string big = write("os-release", QByteArray(128 * 1024, '#') + "\nPRETTY_NAME=Far away\n");
    EXPECT_EQ(SysInfo::operatingSystemName(big.c_str(), missing().c_str()), kernelName());
}

TEST_F(SysInfoFilesTest, HeadReaderRefusesNonRegularFiles)
{
    const std::string fifo = temp_.filePath("fifo").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(FileHeadReader::read(fifo.c_str(), 16)); // Returns at once instead of blocking.
    EXPECT_FALSE(FileHeadReader::read(temp_.path().toUtf8().constData(), 16));
    EXPECT_FALSE(FileHeadReader::read("/dev/zero", 16));
    EXPECT_FALSE(FileHeadReader::read(missing().c_str(), 16));

    const std::string file = write("file", "first line\nsecond line\n");
    EXPECT_EQ(FileHeadReader::read(file.c_str(), 5), QByteArray("first"));
    EXPECT_EQ(FileHeadReader::readFirstLine(file.c_str(), 256), QByteArray("first line"));
    EXPECT_EQ(FileHeadReader::read(write("empty", "").c_str(), 16), QByteArray());
}

TEST_F(SysInfoFilesTest, HardwareIdFromFirstNonEmptyFile)
{
    const std::string blank = write("blank", "\n");
    const std::string uuid = write("uuid", " 4C4C4544-0042 \nsecond line\n");
    const std::string machine_id = write("machine-id", "0123456789abcdef\n");

    const std::string no_uuid[] = { missing(), blank, machine_id };
    const char* const no_uuid_files[] = { no_uuid[0].c_str(), no_uuid[1].c_str(), no_uuid[2].c_str() };
    EXPECT_EQ(SysInfo::hardwareId(no_uuid_files), GenericHash::hash(GenericHash::SHA256, "0123456789abcdef"));

    const char* const with_uuid[] = { uuid.c_str(), machine_id.c_str() };
    EXPECT_EQ(SysInfo::hardwareId(with_uuid), GenericHash::hash(GenericHash::SHA256, "4C4C4544-0042"));

    const char* const none[] = { blank.c_str() };
    EXPECT_TRUE(SysInfo::hardwareId(none).isEmpty());

    // Only the first 256 bytes of a file are read.
    const std::string long_line = write("long", QByteArray(300, 'x'));
    const char* const long_files[] = { long_line.c_str() };
    EXPECT_EQ(SysInfo::hardwareId(long_files), GenericHash::hash(GenericHash::SHA256, QByteArray(256, 'x')));
}

TEST(SysInfoTest, LiveValues)
{
    EXPECT_FALSE(SysInfo::computerName().isEmpty());
    EXPECT_FALSE(SysInfo::operatingSystemName().isEmpty());
    EXPECT_GE(SysInfo::processorThreads(), 1);
}

} // namespace
} // namespace base

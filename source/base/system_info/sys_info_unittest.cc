#include "base/system_info/sys_info.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/utsname.h>

#include "base/crypto/generic_hash.h"
#include "base/files/file_head_reader.h"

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

TEST_F(SysInfoFilesTest, PackagesAndCoresCountDistinctIds)
{
    // Two packages, two cores each, with hyper-threading: eight blocks, four distinct cores.
    QByteArray cpuinfo;
    for (int package = 0; package < 2; ++package)
    {
        for (int thread = 0; thread < 4; ++thread)
        {
            cpuinfo += "processor\t: " + QByteArray::number(package * 4 + thread) + "\n";
            cpuinfo += "physical id\t: " + QByteArray::number(package) + "\n";
            cpuinfo += "core id\t\t: " + QByteArray::number(thread % 2) + "\n\n";
        }
    }
    const QString path = QString::fromStdString(write("cpuinfo", cpuinfo));
    EXPECT_EQ(SysInfo::processorPackages(path), 2);
    EXPECT_EQ(SysInfo::processorCores(path), 4);

    // Without ids (a virtual machine, an Arm board): one package, one core per thread.
    const QString bare = QString::fromStdString(write("bare", "processor\t: 0\nBogoMIPS\t: 1.0\n\n"));
    EXPECT_EQ(SysInfo::processorPackages(bare), 1);
    EXPECT_EQ(SysInfo::processorCores(bare), SysInfo::processorThreads());

    const QString absent = QString::fromStdString(missing());
    EXPECT_EQ(SysInfo::processorPackages(absent), 0);
    EXPECT_EQ(SysInfo::processorCores(absent), 0);
}

TEST(SysInfoTest, ArchitectureAndVendorNames)
{
    const struct
    {
        const char* machine;
        const char* architecture;
    } kArchitectures[] = { { "i386", "x86" },      { "i686", "x86" },        { "amd64", "x86_64" },
                           { "x86_64", "x86_64" }, { "aarch64", "aarch64" }, { "I686", "I686" } };
    for (const auto& row : kArchitectures)
        EXPECT_EQ(SysInfo::operatingSystemArchitecture(row.machine), row.architecture) << row.machine;

    EXPECT_EQ(SysInfo::processorVendor(QString("GenuineIntel")), "Intel Corporation");
    EXPECT_EQ(SysInfo::processorVendor(QString("AMDisbetter!")), "Advanced Micro Devices, Inc.");
    EXPECT_EQ(SysInfo::processorVendor(QString("SomeNewVendor")), "SomeNewVendor");

    // This machine's own values.
    struct utsname info;
    ASSERT_EQ(uname(&info), 0);
    EXPECT_EQ(SysInfo::operatingSystemVersion(), QString::fromLocal8Bit(info.release));
    EXPECT_FALSE(SysInfo::processorVendor().isEmpty());
    const QString name = SysInfo::processorName();
    EXPECT_FALSE(name.contains("(R)") || name.contains("(TM)") || name != name.trimmed())
        << name.toStdString();
}

} // namespace
} // namespace base

#include "base/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testing/stderr_capture.h"

namespace base {

namespace {

class IniFileTest : public testing::Test
{
protected:
    QString path() const { return dir_.filePath("unit.service"); }

    void writeFile(const QByteArray& content)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    QByteArray readFile() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    mode_t fileMode() const
    {
        struct stat info;
        return stat(QFile::encodeName(path()).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
    }

    QTemporaryDir dir_;
};

std::string value(const IniFile& file, const char* section, const char* key)
{
    const std::optional<QByteArray> result = file.rawValue(section, key);
    return result ? result->toStdString() : "<absent>";
}

} // namespace

TEST_F(IniFileTest, RoundTripDropsCommentsAndSortsSectionsAndKeys)
{
    writeFile("\xEF\xBB\xBF"
              "TopLevel = before any header\r\n"
              "; a comment\r\n"
              "\n"
              "  [ Unit ]  \n"
              "Wants=network-online.target\n"
              "Description = Telvo Host Service ; not a comment\n"
              "   # another comment\n"
              "[Service]\n"
              "Environment = TELVO_LOG_LEVEL=1\n"
              "Empty=\n"
              "[Install]\n"
              "WantedBy=multi-user.target\n"
              "[Unit]\n"
              "After=network-online.target");

    test::StderrCapture log;
    {
        IniFile file(path(), {});
        EXPECT_EQ(value(file, "", "TopLevel"), "before any header");
        EXPECT_EQ(value(file, "Unit", "Description"), "Telvo Host Service ; not a comment");
        EXPECT_EQ(value(file, "Unit", "After"), "network-online.target");
        EXPECT_EQ(value(file, "Service", "Environment"), "TELVO_LOG_LEVEL=1");
        EXPECT_EQ(value(file, "Service", "Empty"), "");
        EXPECT_EQ(value(file, "Unit", "description"), "<absent>");
        EXPECT_EQ(value(file, "Nowhere", "Description"), "<absent>");
        EXPECT_EQ(file.stringValue("Unit", "Missing", "fallback").toStdString(), "fallback");
        ASSERT_TRUE(file.sync());
    }
    EXPECT_TRUE(log.text().isEmpty()) << log.text().toStdString();

    const QByteArray expected = "TopLevel=before any header\n"
                                "\n"
                                "[Install]\n"
                                "WantedBy=multi-user.target\n"
                                "\n"
                                "[Service]\n"
                                "Empty=\n"
                                "Environment=TELVO_LOG_LEVEL=1\n"
                                "\n"
                                "[Unit]\n"
                                "After=network-online.target\n"
                                "Description=Telvo Host Service ; not a comment\n"
                                "Wants=network-online.target\n"
                                "\n";
    EXPECT_EQ(readFile().toStdString(), expected.toStdString());

    // What was written reads back to the same document.
    IniFile again(path(), {});
    ASSERT_TRUE(again.sync());
    EXPECT_EQ(readFile().toStdString(), expected.toStdString());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1) << "temporary file left behind";
}

TEST_F(IniFileTest, CarriageReturnInsideALineIsKeptOnEveryLine)
{
    for (const QByteArray& document : { QByteArray("k=a\rb\n"), QByteArray("x=1\nk=a\rb\n") })
    {
        SCOPED_TRACE(document.toStdString());
        writeFile(document);
        const IniFile file(path(), {});
        EXPECT_EQ(value(file, "", "k"), "a\rb");
    }
}

TEST_F(IniFileTest, KeyBeginningWithAByteOrderMarkReadsBackAfterSync)
{
    // The mark is dropped from the first line only; on the second it belongs to the key.
    writeFile("\xEF\xBB\xBF; comment\n\xEF\xBB\xBFkey=v\n");
    {
        IniFile file(path(), {});
        EXPECT_EQ(value(file, "", "\xEF\xBB\xBFkey"), "v");
        ASSERT_TRUE(file.sync());
    }
    const IniFile file(path(), {});
    EXPECT_EQ(value(file, "", "\xEF\xBB\xBFkey"), "v");
}

TEST_F(IniFileTest, MalformedFileIsDroppedAndNeverOverwritten)
{
    struct Case
    {
        const char* content;
        int invalid_line;
    };
    const Case cases[] = {
        { "[Unit]\nA=1\n[Service\nB=2\n", 3 },         // header without "]"
        { "[Unit]\nA=1\n[ \t ]\nB=2\n", 3 },           // nothing between the brackets
        { "[Unit]\nA=1\nno separator\n", 3 },          // no "="
        { "[Unit]\nA=1\n=value\n", 3 },                // "=" first
        { "[Unit]\nA=1\n  A = 2\n", 3 },               // the same key twice
        { "[Unit]\nA=1\n\xEF\xBB\xBF[Service]\n", 3 }, // a byte order mark after the first line
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.content);
        writeFile(test_case.content);

        test::StderrCapture log;
        {
            IniFile file(path(), {});
            EXPECT_EQ(value(file, "Unit", "A"), "<absent>");
            file.setRawValue("Unit", "C", "3");
            EXPECT_FALSE(file.sync());
        }
        EXPECT_EQ(log.count(QString("Invalid line %1 in ini file:").arg(test_case.invalid_line)), 1)
            << log.text().toStdString();
        EXPECT_EQ(log.count("File contains invalid lines:"), 1);
        EXPECT_EQ(log.count("File was not read correctly and is not written:"), 1);
        EXPECT_EQ(readFile().toStdString(), test_case.content);
    }
}

TEST_F(IniFileTest, EveryInvalidLineIsReportedButKeysOfAnInvalidSectionAreNot)
{
    writeFile("bad line\n[]\nIgnored=1\nno separator either\n[Unit]\nA=1\n=x\n");
    test::StderrCapture log;
    IniFile file(path(), {});
    EXPECT_EQ(log.count("Invalid line"), 3) << log.text().toStdString();
    EXPECT_EQ(log.count("Invalid line 1 "), 1);
    EXPECT_EQ(log.count("Invalid line 2 "), 1);
    EXPECT_EQ(log.count("Invalid line 7 "), 1);
    EXPECT_EQ(value(file, "Unit", "A"), "<absent>");
}

TEST_F(IniFileTest, FileAndLineLimits)
{
    const QByteArray key_line_prefix = "K=";
    auto line = [&](qsizetype length, bool line_feed) {
        QByteArray text =
            key_line_prefix + QByteArray(length - key_line_prefix.size() - (line_feed ? 1 : 0), 'v');
        if (line_feed)
            text += '\n';
        return text;
    };

    struct Case
    {
        const char* name;
        QByteArray content;
        bool readable;
    };
    const QByteArray comment_line = QByteArray(1023, '#') + '\n';
    const QByteArray one_mebibyte = comment_line.repeated(1024);
    const Case cases[] = {
        { "line of 65535 bytes with its line feed", line(65535, true), true },
        { "line of 65536 bytes with its line feed", line(65536, true), false },
        { "last line of 65535 bytes without a line feed", line(65535, false), true },
        { "last line of 65536 bytes without a line feed", line(65536, false), false },
        { "file of exactly 1 MiB", comment_line.repeated(1023) + line(1024, true), true },
        { "file of 1 MiB and one byte", one_mebibyte + "K=v\n", false },
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        writeFile(test_case.content);
        test::StderrCapture log;
        IniFile file(path(), {});
        EXPECT_EQ(file.rawValue("", "K").has_value(), test_case.readable)
            << log.text().left(300).toStdString();
        EXPECT_EQ(file.sync(), test_case.readable);
    }

    writeFile(line(65536, true) + "Next=1\n");
    test::StderrCapture log;
    IniFile file(path(), {});
    EXPECT_EQ(log.count("Too long line 1 in ini file:"), 1) << log.text().toStdString();
    EXPECT_EQ(log.count("Invalid line"), 0);
}

TEST_F(IniFileTest, ValuesThatWouldNotReadBackAreRefused)
{
    struct Case
    {
        QByteArray section;
        QByteArray key;
        QByteArray value;
    };
    const Case cases[] = {
        { " Unit", "Key", "v" },   { "Unit ", "Key", "v" },   { "Un\nit", "Key", "v" },
        { "Unit", "", "v" },       { "Unit", "K=ey", "v" },   { "Unit", ";Key", "v" },
        { "Unit", "[Key", "v" },   { "Unit", "#Key", "v" },   { "Unit", "Key ", "v" },
        { "Unit", "Ke\ry", "v" },  { "Unit", "Key", " v" },   { "Unit", "Key", "v\t" },
        { "Unit", "Key", "a\nb" }, { "Unit", "Key", "a\rb" },
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << test_case.section.toStdString() << "/" << test_case.key.toStdString());
        test::StderrCapture log;
        {
            IniFile file(path(), {});
            file.setRawValue(test_case.section, test_case.key, test_case.value);
            EXPECT_EQ(value(file, test_case.section.constData(), test_case.key.constData()), "<absent>");
        }
        EXPECT_EQ(log.count("Invalid section"), 1) << log.text().toStdString();
        EXPECT_EQ(log.count("Unsaved changes"), 0);
    }

    // Accepted edge values: the empty section, an empty value, brackets and "=" inside.
    IniFile file(path(), {});
    file.setRawValue("", "Top", "");
    file.setRawValue("a]b", "Key", "x = [y] ; #z");
    ASSERT_TRUE(file.sync());
    IniFile again(path(), {});
    EXPECT_EQ(value(again, "", "Top"), "");
    EXPECT_EQ(value(again, "a]b", "Key"), "x = [y] ; #z");
}

TEST_F(IniFileTest, ChangesAndTheModifiedFlag)
{
    writeFile("[Service]\nUser=telvo\nExecStart=/usr/bin/telvo_host --service\n[Unit]\nA=1\n");
    test::StderrCapture log;
    {
        IniFile file(path(), {});
        file.setStringValue("Service", "ExecStart", "/usr/bin/telvo_host --service");
        file.setStringValue("Service", "User", QString("telvo"));
        file.removeValue("Service", "Missing");
        file.removeValue("Missing", "User");
    }
    EXPECT_EQ(log.count("Unsaved changes"), 0) << log.text().toStdString();

    {
        IniFile file(path(), {});
        file.removeValue("Unit", "A");
        file.setStringValue("Service", "User", QString::fromUtf8("t\u00e9lvo"));
        EXPECT_EQ(file.stringValue("Service", "User").toStdString(), "t\u00e9lvo");
        ASSERT_TRUE(file.sync());
    }
    EXPECT_EQ(log.count("Unsaved changes"), 0) << log.text().toStdString();
    EXPECT_EQ(readFile().toStdString(),
              "[Service]\nExecStart=/usr/bin/telvo_host --service\nUser=t\u00e9lvo\n\n");

    {
        IniFile file(path(), {});
        file.removeValue("Service", "User");
    }
    EXPECT_EQ(log.count("Unsaved changes are lost for file"), 1) << log.text().toStdString();
}

TEST_F(IniFileTest, SyncPermissionsAndFailures)
{
    const mode_t old_umask = umask(077);

    {
        IniFile file(path(), {});
        EXPECT_TRUE(file.sync());
        EXPECT_EQ(readFile(), QByteArray()); // An empty document is an empty file.
        EXPECT_EQ(fileMode(), 0600u);
    }
    ASSERT_TRUE(QFile::remove(path()));

    const QFileDevice::Permissions mode_0644 =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    {
        IniFile file(path(), mode_0644);
        file.setRawValue("Unit", "A", "1");
        EXPECT_TRUE(file.sync());
        EXPECT_EQ(fileMode(), 0644u);
    }

    // An existing file keeps its mode, whatever the permissions asked for.
    ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0640), 0);
    {
        IniFile file(path(), mode_0644);
        file.setRawValue("Unit", "B", "2");
        EXPECT_TRUE(file.sync());
        EXPECT_EQ(fileMode(), 0640u);
    }
    umask(old_umask);

    test::StderrCapture log;
    {
        IniFile file(dir_.filePath("missing-dir/unit.service"), {});
        file.setRawValue("Unit", "A", "1");
        EXPECT_FALSE(file.sync());
    }
    EXPECT_EQ(log.count("Unable to open file"), 1) << log.text().toStdString();
    EXPECT_EQ(log.count("Unsaved changes are lost for file"), 1);
}

} // namespace base

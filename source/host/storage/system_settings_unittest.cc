#include "host/storage/system_settings.h"

#include <QFile>
#include <QLocale>
#include <QSettings>

#include "host/storage/settings_test_support.h"
#include "host/storage/user_settings.h"

namespace host {

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

using SystemSettingsTest = SettingsTest;

TEST_F(SystemSettingsTest, FreshMachineReadsTheDefaults)
{
    SystemSettings settings;
    EXPECT_EQ(settings.filePath(), systemDir() + "/telvo/host.ini");
    EXPECT_EQ(settings.updateChannel(), "stable");
    EXPECT_EQ(settings.updateCheckFrequency(), 7);
    EXPECT_TRUE(settings.isAutoUpdateEnabled());
    EXPECT_TRUE(settings.updateServer().isEmpty());
    EXPECT_TRUE(settings.updatePublicKey().isEmpty());
    EXPECT_EQ(settings.preferredVideoCapturer(), 0u);
    EXPECT_FALSE(settings.isApplicationShutdownDisabled());
    EXPECT_EQ(settings.maxSessionsPerUser(), 10);
    EXPECT_EQ(settings.maxSessions(), 40);
    EXPECT_TRUE(settings.isWritable());
}

TEST_F(SystemSettingsTest, ValuesReachTheFileAtSyncAndOtherWritersAtTheNextSync)
{
    SystemSettings settings;
    settings.setPreferredVideoCapturer(3);
    settings.setApplicationShutdownDisabled(true);
    settings.setAutoUpdateEnabled(false);
    settings.setUpdateCheckFrequency(30);
    settings.setUpdateServer("https://update.example");
    settings.setUpdateChannel("beta");
    settings.setUpdatePublicKey(QByteArray("\xAB\x01"));
    ASSERT_TRUE(settings.sync());

    const QByteArray content = fileContent(settings.filePath());
    EXPECT_TRUE(content.contains("[update]")) << content.constData();
    EXPECT_TRUE(content.contains("public_key=ab01")) << content.constData();
    EXPECT_TRUE(content.contains("preferred_video_capturer=3")) << content.constData();

    // Another process rewrites the file; this object sees it after its own sync().
    writeFile(settings.filePath(),
              "[General]\npreferred_video_capturer=5\n[update]\nchannel=\npublic_key=AB01\n");
    ASSERT_TRUE(settings.sync());
    EXPECT_EQ(settings.preferredVideoCapturer(), 5u);
    EXPECT_EQ(settings.updateChannel(), "stable");
    EXPECT_EQ(settings.updatePublicKey(), QByteArray("\xAB\x01"));
    EXPECT_TRUE(settings.isAutoUpdateEnabled());
}

TEST_F(SystemSettingsTest, WriteReplacesTheFileWholeOrNotAtAll)
{
    SystemSettings settings;
    settings.setUpdateServer("https://old.example");
    ASSERT_TRUE(settings.sync());
    const QByteArray old_content = fileContent(settings.filePath());
    const uint64_t old_inode = fileInode(settings.filePath());

    settings.setUpdateServer("https://new.example");
    ASSERT_TRUE(settings.sync());
    EXPECT_NE(fileInode(settings.filePath()), old_inode) << "written in place, not through a new file";

    settings.setUpdateServer("https://old.example");
    ASSERT_TRUE(settings.sync());
    ASSERT_EQ(fileContent(settings.filePath()), old_content);

    settings.setUpdateServer("https://" + QString(4096, 'x') + ".example");
    {
        ScopedFileSizeLimit limit(static_cast<rlim_t>(old_content.size()) + 16);
        EXPECT_FALSE(settings.sync());
    }
    EXPECT_EQ(fileContent(settings.filePath()), old_content);
}

using UserSettingsTest = SettingsTest;

TEST_F(UserSettingsTest, FreshUserReadsTheDefaults)
{
    UserSettings settings;
    EXPECT_EQ(settings.filePath(), userDir() + "/telvo/host.ini");
    EXPECT_EQ(settings.theme(), "auto");
    EXPECT_EQ(settings.oneTimeSessions(), 63u);
    EXPECT_EQ(settings.locale(), QLocale::system().name());
    EXPECT_TRUE(settings.securityLogDialogState().isEmpty());
    EXPECT_TRUE(settings.systemInfoWindowState().isEmpty());
}

TEST_F(UserSettingsTest, ValuesAreWrittenAtDestruction)
{
    const QByteArray state("\x00\x01\xff=\n[x]", 7);
    QString path;
    {
        UserSettings settings;
        path = settings.filePath();
        settings.setLocale("de-DE");
        settings.setTheme("dark");
        settings.setOneTimeSessions(5);
        settings.setSecurityLogDialogState(state);
        settings.setSystemInfoWindowState("geometry");
    }
    EXPECT_TRUE(fileContent(path).contains("Theme=dark"));

    UserSettings settings;
    EXPECT_EQ(settings.locale(), "de-DE");
    EXPECT_EQ(settings.theme(), "dark");
    EXPECT_EQ(settings.oneTimeSessions(), 5u);
    EXPECT_EQ(settings.securityLogDialogState(), state);
    EXPECT_EQ(settings.systemInfoWindowState(), "geometry");
}

TEST_F(SettingsTest, UserSettingsFallBackToSharedFilesButSystemSettingsDoNot)
{
    ASSERT_TRUE(QDir().mkpath(systemDir() + "/telvo"));
    writeFile(systemDir() + "/telvo/host.ini", "[General]\nTheme=light\n");
    writeFile(systemDir() + "/telvo.ini", "[General]\napplication_shutdown=true\nOneTimeSessions=1\n");

    UserSettings user_settings;
    EXPECT_EQ(user_settings.theme(), "light");
    EXPECT_EQ(user_settings.oneTimeSessions(), 1u);

    SystemSettings system_settings;
    EXPECT_FALSE(system_settings.isApplicationShutdownDisabled());
}

} // namespace

} // namespace host

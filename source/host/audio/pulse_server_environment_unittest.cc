#include "host/audio/pulse_server_environment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace host {
namespace {

TEST(PulseServerEnvironmentTest, PointsAtTheUsersSocketAndFindsTheCookie)
{
    const struct
    {
        std::vector<const char*> files;
        const char* cookie; // relative to the home, "" for none
    } cases[] = {
        { {}, "" },
        { { ".pulse-cookie" }, ".pulse-cookie" },
        { { ".config/pulse/cookie" }, ".config/pulse/cookie" },
        // Today's place wins over the old one.
        { { ".pulse-cookie", ".config/pulse/cookie" }, ".config/pulse/cookie" },
        // A directory of that name is no cookie.
        { { ".config/pulse/cookie/" }, "" },
    };

    for (const auto& test_case : cases)
    {
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        for (const char* file : test_case.files)
        {
            const QString path = home.filePath(file);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            if (path.endsWith('/'))
            {
                ASSERT_TRUE(QDir().mkpath(path));
                continue;
            }
            QFile cookie(path);
            ASSERT_TRUE(cookie.open(QIODevice::WriteOnly));
            cookie.write(QByteArray(256, 'k'));
        }

        const PulseServerEnvironment::Variables variables =
            PulseServerEnvironment::forUser("/run/user/1234", home.path());
        EXPECT_EQ(variables.server, "unix:/run/user/1234/pulse/native");
        const QByteArray expected =
            *test_case.cookie ? QFile::encodeName(home.filePath(test_case.cookie)) : "";
        EXPECT_EQ(variables.cookie, expected) << test_case.cookie;
    }

    EXPECT_TRUE(PulseServerEnvironment::forUser("/run/user/1", QString()).cookie.isEmpty());
}

TEST(PulseServerEnvironmentTest, AServerGivenToTheProcessIsKept)
{
    qputenv("PULSE_SERVER", "unix:/somewhere/native");
    qunsetenv("PULSE_COOKIE");
    PulseServerEnvironment::apply({ "unix:/run/user/5/pulse/native", "/home/u/.config/pulse/cookie" });
    EXPECT_EQ(qgetenv("PULSE_SERVER"), "unix:/somewhere/native");
    EXPECT_FALSE(qEnvironmentVariableIsSet("PULSE_COOKIE")) << "a cookie of another server is no use";

    qunsetenv("PULSE_SERVER");
    PulseServerEnvironment::apply({ "unix:/run/user/5/pulse/native", "/home/u/.config/pulse/cookie" });
    EXPECT_EQ(qgetenv("PULSE_SERVER"), "unix:/run/user/5/pulse/native");
    EXPECT_EQ(qgetenv("PULSE_COOKIE"), "/home/u/.config/pulse/cookie");

    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

} // namespace
} // namespace host

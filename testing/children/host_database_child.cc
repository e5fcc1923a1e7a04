// Works on the host database of a test from a process of its own:
//   host_database_child write <directory> <name> <value>   exit code 0 when written
//   host_database_child read <directory> <name>            prints the value
//   host_database_child replace-users <directory> <count>  replaces the users by <count> new ones
//   host_database_child add-user <directory> <name>        a user who may open every session, with
//                                                          the password in TELVO_CONSOLE_PASSWORD
#include <QList>
#include <QString>

#include <cstdio>
#include <cstring>

#include "base/crypto/secure_string.h"
#include "base/peer/user.h"
#include "host/storage/database.h"

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;

    host::Database::setDirectoryPathForTesting(QString::fromLocal8Bit(argv[2]));
    host::Database& database = host::Database::instance();
    if (!database.isValid())
        return 3;

    const QString name = QString::fromLocal8Bit(argv[3]);
    if (strcmp(argv[1], "write") == 0 && argc == 5)
        return database.writeSetting(name, QString::fromLocal8Bit(argv[4])) ? 0 : 1;

    if (strcmp(argv[1], "replace-users") == 0)
    {
        QList<base::User> users;
        const int count = QString::fromLocal8Bit(argv[3]).toInt();
        for (int i = 0; i < count; ++i)
        {
            base::User user;
            user.name = QString("user%1").arg(i);
            // Large records, so that the replacement outgrows SQLite's page cache and writes into
            // the file before its commit.
            user.group = "8192";
            user.salt = QByteArray(128, 's');
            user.verifier = QByteArray(1024, '\x01');
            user.flags = base::User::ENABLED;
            users.append(user);
        }
        return database.replaceUsers(users) ? 0 : 1;
    }

    if (strcmp(argv[1], "add-user") == 0)
    {
        base::User user =
            base::User::create(name, base::SecureString(qEnvironmentVariable("TELVO_CONSOLE_PASSWORD")));
        user.sessions = 63;
        user.flags = base::User::ENABLED;
        return database.addUser(user) ? 0 : 1;
    }

    if (strcmp(argv[1], "read") == 0)
    {
        const QByteArray value = database.readSetting(name).toUtf8();
        fwrite(value.constData(), 1, static_cast<size_t>(value.size()), stdout);
        return 0;
    }
    return 2;
}

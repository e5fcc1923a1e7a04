// Works on the host database of a test from a process of its own:
//   host_database_child write <directory> <name> <value>   exit code 0 when written
//   host_database_child read <directory> <name>            prints the value
#include <QString>

#include <cstdio>
#include <cstring>

#include "host/database.h"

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

    if (strcmp(argv[1], "read") == 0)
    {
        const QByteArray value = database.readSetting(name).toUtf8();
        fwrite(value.constData(), 1, static_cast<size_t>(value.size()), stdout);
        return 0;
    }
    return 2;
}

#include "base/system_info/local_accounts.h"

#include <QFile>

#include <cstring>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr qint64 kLastLogRecordSize = 292;

QList<QStringList> colonRecords(const SystemFiles& files, const QString& path)
{
    QList<QStringList> records;
    for (const QByteArray& line : files.lines(path))
    {
        const QString text = QString::fromUtf8(line);
        if (text.trimmed().isEmpty() || text.startsWith('#'))
            continue;
        records.append(text.split(':'));
    }
    return records;
}

QString field(const QStringList& record, int index)
{
    return index < record.size() ? record[index] : QString();
}

} // namespace

LocalAccounts::LocalAccounts(const SystemFiles& files)
    : files_(files), passwd_(colonRecords(files, "/etc/passwd"))
{
    for (const QStringList& record : colonRecords(files, "/etc/group"))
    {
        Group group;
        group.name = field(record, 0);
        group.gid = field(record, 2).toUInt();
        const QString members = field(record, 3).trimmed();
        if (!members.isEmpty())
            group.members = members.split(',', Qt::SkipEmptyParts);
        groups_.append(group);
    }
}

QString LocalAccounts::userName(uint uid) const
{
    for (const QStringList& record : passwd_)
    {
        bool ok = false;
        if (field(record, 2).toUInt(&ok) == uid && ok)
            return field(record, 0);
    }
    return QString();
}

void LocalAccounts::fillUsers(proto::system_info::LocalUsers* users, qint64 today) const
{
    QHash<QString, QStringList> shadow;
    for (const QStringList& record : colonRecords(files_, "/etc/shadow"))
        shadow.insert(field(record, 0), record);

    QFile lastlog(files_.path("/var/log/lastlog"));
    const bool have_lastlog = lastlog.open(QIODevice::ReadOnly);
    if (!have_lastlog)
        LOG(INFO) << "Unable to open /var/log/lastlog";

    for (const QStringList& record : passwd_)
    {
        proto::system_info::LocalUsers_LocalUser* user = users->add_local_user();
        const QString name = field(record, 0);
        bool uid_ok = false;
        const uint uid = field(record, 2).toUInt(&uid_ok);
        bool gid_ok = false;
        const uint gid = field(record, 3).toUInt(&gid_ok);
        user->set_name(name.toStdString());
        user->set_full_name(field(record, 4).section(',', 0, 0).toStdString());
        user->set_home_dir(field(record, 5).toStdString());
        const QString shell = field(record, 6);
        user->set_disabled(shell.endsWith("/nologin") || shell.endsWith("/false"));

        // What getgrouplist gives: the primary group, then every group that lists the account.
        for (const Group& group : groups_)
        {
            if (gid_ok && group.gid == gid && !group.name.isEmpty())
                user->add_group()->set_name(group.name.toStdString());
        }
        for (const Group& group : groups_)
        {
            if (!(gid_ok && group.gid == gid) && group.members.contains(name) && !group.name.isEmpty())
                user->add_group()->set_name(group.name.toStdString());
        }

        const auto entry = shadow.constFind(name);
        if (entry != shadow.constEnd())
        {
            bool max_ok = false;
            const qint64 max_age = field(*entry, 4).toLongLong(&max_ok);
            const qint64 last_change = field(*entry, 2).toLongLong();
            if (!max_ok || max_age < 0 || max_age > 99998)
                user->set_dont_expire_password(true);
            else if (last_change > 0)
                user->set_password_expired(last_change + max_age < today);
        }

        if (have_lastlog && uid_ok && lastlog.seek(static_cast<qint64>(uid) * kLastLogRecordSize))
        {
            char buffer[kLastLogRecordSize];
            if (lastlog.read(buffer, sizeof(buffer)) == kLastLogRecordSize)
            {
                int32_t time = 0;
                std::memcpy(&time, buffer, sizeof(time));
                if (time != 0)
                    user->set_last_logon_time(static_cast<uint64_t>(static_cast<int64_t>(time)));
            }
        }
    }
}

void LocalAccounts::fillGroups(proto::system_info::LocalUserGroups* groups) const
{
    for (const Group& group : groups_)
        groups->add_local_user_group()->set_name(group.name.toStdString());
}

} // namespace base

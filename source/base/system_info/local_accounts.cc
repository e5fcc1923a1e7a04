#include "base/system_info/local_accounts.h"

#include <QFile>

#include <grp.h>
#include <pwd.h>

#include <cstring>
#include <mutex>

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

QString utf8(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// The enumeration of the name service is one per process: two collectors must not walk it at once.
std::mutex& nameServiceMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

LocalAccounts::LocalAccounts(const SystemFiles& files) : files_(files)
{
    const std::lock_guard lock(nameServiceMutex());
    ::setpwent();
    while (const passwd* entry = ::getpwent())
    {
        accounts_.append({ utf8(entry->pw_name), entry->pw_uid, entry->pw_gid, utf8(entry->pw_gecos),
                           utf8(entry->pw_dir), utf8(entry->pw_shell) });
    }
    ::endpwent();

    ::setgrent();
    while (const group* entry = ::getgrent())
    {
        Group group { utf8(entry->gr_name), entry->gr_gid, {} };
        for (char* const* member = entry->gr_mem; member && *member; ++member)
            group.members.append(utf8(*member));
        groups_.append(group);
    }
    ::endgrent();
}

QString LocalAccounts::userName(uint uid) const
{
    for (const Account& account : accounts_)
    {
        if (account.uid == uid)
            return account.name;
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

    for (const Account& account : accounts_)
    {
        proto::system_info::LocalUsers_LocalUser* user = users->add_local_user();
        const QString& name = account.name;
        user->set_name(name.toStdString());
        user->set_full_name(account.gecos.section(',', 0, 0).toStdString());
        user->set_home_dir(account.home_dir.toStdString());
        user->set_disabled(account.shell.endsWith("/nologin") || account.shell.endsWith("/false"));

        // What getgrouplist gives: the primary group, then every group that lists the account.
        for (const Group& group : groups_)
        {
            if (group.gid == account.gid && !group.name.isEmpty())
                user->add_group()->set_name(group.name.toStdString());
        }
        for (const Group& group : groups_)
        {
            if (group.gid != account.gid && group.members.contains(name) && !group.name.isEmpty())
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

        if (have_lastlog && lastlog.seek(static_cast<qint64>(account.uid) * kLastLogRecordSize))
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

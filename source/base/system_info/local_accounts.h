#ifndef BASE_SYSTEM_INFO_LOCAL_ACCOUNTS_H
#define BASE_SYSTEM_INFO_LOCAL_ACCOUNTS_H

#include <QHash>
#include <QString>

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The accounts and groups that the system's name service knows (the account files and whatever
// else it is set up to ask), with the password ages of "/etc/shadow" and the last logins of
// "/var/log/lastlog".
class LocalAccounts
{
public:
    explicit LocalAccounts(const SystemFiles& files);

    // Every account in the name service's order, with its groups (the primary group first) and
    // password state on day |today| (days since the epoch).
    void fillUsers(proto::system_info::LocalUsers* users, qint64 today) const;
    void fillGroups(proto::system_info::LocalUserGroups* groups) const;

    // The account name of a user id; empty when no account has it.
    QString userName(uint uid) const;

private:
    struct Account
    {
        QString name;
        uint uid = 0;
        uint gid = 0;
        QString gecos;
        QString home_dir;
        QString shell;
    };
    struct Group
    {
        QString name;
        uint gid = 0;
        QStringList members;
    };

    const SystemFiles& files_;
    QList<Account> accounts_;
    QList<Group> groups_;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_LOCAL_ACCOUNTS_H

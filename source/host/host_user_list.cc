#include "host/host_user_list.h"

#include "host/database.h"

namespace host {

namespace {

bool mayLogIn(const base::User& user)
{
    return user.isValid() && user.isEnabled();
}

} // namespace

HostUserList::HostUserList(Database& database) : database_(database) {}

HostUserList::~HostUserList() = default;

base::User HostUserList::find(const QString& name) const
{
    base::User user = database_.findUser(name);
    if (mayLogIn(user))
        return user;

    if (mayLogIn(one_time_user_) && one_time_user_.name.compare(name, Qt::CaseInsensitive) == 0)
        return one_time_user_;

    return base::User();
}

QByteArray HostUserList::seedKey() const
{
    return database_.seedKey();
}

bool HostUserList::setSeedKey(const QByteArray& seed_key)
{
    return database_.setSeedKey(seed_key);
}

void HostUserList::setOneTimeUser(const base::User& user)
{
    one_time_user_ = user;
}

} // namespace host

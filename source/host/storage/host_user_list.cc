#include "host/storage/host_user_list.h"

#include "host/storage/database.h"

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
    // The database matches names with full case folding, which is wider than the identity a console
    // proves ("STRASSE" folds like "Straße" and cannot log in as it): a row found only so is not the
    // user. A leading "#" is the one-time user's form, which no stored user may take.
    if (!name.startsWith('#'))
    {
        base::User user = database_.findUser(name);
        if (mayLogIn(user) && user.hasLoginName(name))
            return user;
    }

    if (mayLogIn(one_time_user_) && one_time_user_.hasLoginName(name))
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

#ifndef BASE_PEER_USER_LIST_H
#define BASE_PEER_USER_LIST_H

#include <QByteArray>
#include <QString>

#include "base/peer/user.h"

namespace base {

// The users that the server authenticator looks up at every login; shared with it through a
// SharedPointer on the owner's thread.
class UserList
{
public:
    virtual ~UserList() = default;

    // The user of that name that may log in, or an empty record.
    virtual User find(const QString& name) const = 0;

    // The secret from which decoy records are derived for names that do not log in; empty when
    // none was set.
    virtual QByteArray seedKey() const = 0;
    virtual bool setSeedKey(const QByteArray& seed_key) = 0;

    virtual void setOneTimeUser(const User& /* user */) {}
};

} // namespace base

#endif // BASE_PEER_USER_LIST_H

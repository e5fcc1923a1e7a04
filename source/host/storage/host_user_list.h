#ifndef HOST_STORAGE_HOST_USER_LIST_H
#define HOST_STORAGE_HOST_USER_LIST_H

#include "base/peer/user_list.h"

namespace host {

class Database;

// The users of the host database and, for relayed connections, the one-time user kept in memory.
// Reads the database afresh at every call; used only on the thread whose database it holds.
class HostUserList : public base::UserList
{
public:
    explicit HostUserList(Database& database);
    ~HostUserList() override;

    // A valid and enabled stored user whose name has the SRP identity of |name| wins; otherwise the
    // one-time user when its name has it. A disabled user is answered like an unknown one.
    base::User find(const QString& name) const override;
    QByteArray seedKey() const override;
    bool setSeedKey(const QByteArray& seed_key) override;
    void setOneTimeUser(const base::User& user) override;

private:
    Database& database_;
    base::User one_time_user_;
};

} // namespace host

#endif // HOST_STORAGE_HOST_USER_LIST_H

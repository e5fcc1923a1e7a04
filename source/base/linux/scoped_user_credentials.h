#ifndef BASE_LINUX_SCOPED_USER_CREDENTIALS_H
#define BASE_LINUX_SCOPED_USER_CREDENTIALS_H

#include <sys/types.h>

#include <vector>

namespace base {

// Switches a root process to a user's ids for the scope: supplementary groups, group id, then user
// id (the saved ids stay 0 so the way back is open), and back to root in the reverse order. The
// switch acts on every thread of the process, so no other thread may rely on root rights while the
// scope is open, and code inside it must run nothing that the user controls.
class ScopedUserCredentials
{
public:
    explicit ScopedUserCredentials(uid_t uid);
    ~ScopedUserCredentials();

    ScopedUserCredentials(const ScopedUserCredentials&) = delete;
    ScopedUserCredentials& operator=(const ScopedUserCredentials&) = delete;

    // The process runs under the user's ids.
    bool isSwitched() const { return switched_; }

    // The groups of |uid|: its primary group (stored in |primary_group|) and every group that lists
    // the user; an unknown uid has the group of the same number only.
    static std::vector<gid_t> userGroups(uid_t uid, gid_t* primary_group);

private:
    bool switched_ = false;
    std::vector<gid_t> saved_groups_;
};

} // namespace base

#endif // BASE_LINUX_SCOPED_USER_CREDENTIALS_H

#include "base/linux/scoped_user_credentials.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr long kDefaultPasswordBufferSize = 16384;

std::vector<gid_t> currentGroups()
{
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(count > 0 ? count : 0));
    if (count > 0 && getgroups(count, groups.data()) != count)
        groups.clear();
    return groups;
}

} // namespace

// static
std::vector<gid_t> ScopedUserCredentials::userGroups(uid_t uid, gid_t* primary_group)
{
    long buffer_size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (buffer_size <= 0)
        buffer_size = kDefaultPasswordBufferSize;
    std::string buffer(static_cast<size_t>(buffer_size), '\0');

    passwd entry;
    passwd* result = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
    {
        *primary_group = uid;
        return { *primary_group };
    }
    *primary_group = entry.pw_gid;

    int count = 32;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    while (getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0)
        groups.resize(static_cast<size_t>(count));
    groups.resize(static_cast<size_t>(count));
    return groups;
}

ScopedUserCredentials::ScopedUserCredentials(uid_t uid)
{
    gid_t gid = uid;
    const std::vector<gid_t> groups = userGroups(uid, &gid);
    saved_groups_ = currentGroups();

    // Groups first: once the user id is switched there is no right left to change them.
    if (setgroups(groups.size(), groups.data()) != 0)
    {
        PLOG(ERROR) << "setgroups failed";
        return;
    }

    if (setresgid(gid, gid, 0) != 0)
    {
        PLOG(ERROR) << "setresgid failed";
        if (setgroups(saved_groups_.size(), saved_groups_.data()) != 0)
            PLOG(ERROR) << "setgroups restore failed";
        return;
    }

    if (setresuid(uid, uid, 0) != 0)
    {
        PLOG(ERROR) << "setresuid failed";
        if (setresgid(0, 0, 0) != 0)
            PLOG(ERROR) << "setresgid restore failed";
        if (setgroups(saved_groups_.size(), saved_groups_.data()) != 0)
            PLOG(ERROR) << "setgroups restore failed";
        return;
    }

    switched_ = true;
}

ScopedUserCredentials::~ScopedUserCredentials()
{
    if (!switched_)
        return;

    // The user id first: only root may change the groups back.
    if (setresuid(0, 0, 0) != 0)
        PLOG(FATAL) << "Unable to restore root uid";
    if (setresgid(0, 0, 0) != 0)
        PLOG(FATAL) << "Unable to restore root gid";
    if (setgroups(saved_groups_.size(), saved_groups_.data()) != 0)
        PLOG(FATAL) << "Unable to restore root groups";
}

} // namespace base

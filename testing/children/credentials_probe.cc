// Switches to the uid given as the argument with ScopedUserCredentials and prints the process's
// ids inside the scope and after it.
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/linux/scoped_user_credentials.h"

namespace {

void printIds(const char* when)
{
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    getresuid(&ruid, &euid, &suid);
    getresgid(&rgid, &egid, &sgid);

    std::vector<gid_t> groups(static_cast<size_t>(getgroups(0, nullptr)));
    groups.resize(static_cast<size_t>(getgroups(static_cast<int>(groups.size()), groups.data())));
    std::sort(groups.begin(), groups.end());
    std::string group_list;
    for (gid_t group : groups)
        group_list += (group_list.empty() ? "" : ",") + std::to_string(group);

    printf("%s uid=%u,%u,%u gid=%u,%u,%u groups=%s\n", when, ruid, euid, suid, rgid, egid, sgid,
           group_list.c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    printIds("before");
    {
        base::ScopedUserCredentials credentials(static_cast<uid_t>(strtoul(argv[1], nullptr, 10)));
        printf("switched=%d\n", credentials.isSwitched() ? 1 : 0);
        printIds("inside");
    }
    printIds("after");
    return 0;
}

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/installed_packages.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

std::vector<std::string> names(const proto::system_info::Applications& applications)
{
    std::vector<std::string> result;
    for (const auto& application : applications.application())
        result.push_back(application.name() + " " + application.version() + " " + application.publisher());
    return result;
}

TEST(InstalledPackagesTest, DpkgCountsOnlyInstalledPackagesToTheEndOfTheFile)
{
    const QByteArray status = "Package: bash\n"
                              "Status: install ok installed\n"
                              "Maintainer: Matthias <m@example.org>\n"
                              "Description: shell\n"
                              " a long text\n"
                              " Version: 9\n"
                              "\n"
                              "Package: removed\n"
                              "Status: deinstall ok config-files\n"
                              "Version: 1\n"
                              "\n"
                              "Package: half\n"
                              "Status: install ok not-installed\n"
                              "\n"
                              "\n"
                              "Status: install ok installed\n"
                              "Version: 3\n"
                              "\n"
                              "package: lowercase\n"
                              "Status: install ok installed\n"
                              "\n"
                              "Package: last\n"
                              "Version: 2.0\n"
                              "Status: hold ok installed";
    proto::system_info::Applications applications;
    EXPECT_TRUE(InstalledPackages::readDpkgStatus(status, &applications));
    EXPECT_THAT(names(applications), testing::ElementsAre("bash  Matthias <m@example.org>", "last 2.0 "));
}

TEST(InstalledPackagesTest, RpmWhenDpkgListsNothing)
{
    test::SystemTree tree;
    tree.write("/var/lib/dpkg/status", "Package: gone\nStatus: purge ok not-installed\n");
    tree.recordedOutput("rpm", "bash\t5.1-2\tRed Hat\n\tx\ty\nzlib\t1.2-3\t(none)\nlonely\n");
    proto::system_info::Applications applications;
    InstalledPackages::fill(tree.files(), &applications);
    EXPECT_THAT(names(applications), testing::ElementsAre("bash 5.1-2 Red Hat", "zlib 1.2-3 ", "lonely  "));

    // With installed dpkg packages rpm is never asked.
    tree.write("/var/lib/dpkg/status", "Package: a\nStatus: install ok installed\n");
    applications.Clear();
    InstalledPackages::fill(tree.files(), &applications);
    EXPECT_THAT(names(applications), testing::ElementsAre("a  "));
}

} // namespace
} // namespace base

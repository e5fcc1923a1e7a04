#include "base/files/file_enumerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>

namespace base {
namespace {

TEST(FileEnumeratorTest, ListsFilesAndDirectoriesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto path = [&](const char* name) { return QFile::encodeName(dir.filePath(name)); };

    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    ASSERT_TRUE(QFile(dir.filePath(".hidden")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(dir.path()).mkdir("directory"));
    ASSERT_EQ(mkfifo(path("fifo").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("file"), dir.filePath("link")));
    ASSERT_EQ(mknod(path("device").constData(), S_IFCHR | 0600, makedev(1, 3)), 0) << "needs root";

    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path("socket").constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    std::set<std::string> listed;
    for (FileEnumerator enumerator(dir.path()); !enumerator.isAtEnd(); enumerator.advance())
    {
        const FileEnumerator::FileInfo& info = enumerator.fileInfo();
        listed.insert(info.name().toStdString());
        if (info.name() == "file")
        {
            EXPECT_EQ(info.size(), 3);
            EXPECT_FALSE(info.isDirectory());
        }
        if (info.name() == "directory")
        {
            EXPECT_TRUE(info.isDirectory());
        }
    }
    close(listener);
    EXPECT_EQ(listed, (std::set<std::string> { ".hidden", "directory", "file" }));
}

TEST(FileEnumeratorTest, MissingDirectoryIsAtItsEnd)
{
    EXPECT_TRUE(FileEnumerator("/nonexistent-telvo-directory").isAtEnd());
}

} // namespace
} // namespace base

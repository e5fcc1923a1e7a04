#ifndef BASE_SYSTEM_INFO_SYSTEM_TREE_TEST_SUPPORT_H
#define BASE_SYSTEM_INFO_SYSTEM_TREE_TEST_SUPPORT_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "base/system_info/system_files.h"

namespace base::test {

// A fixture tree of system files (a /proc, /sys and /etc of the test's own) in a temporary
// directory, with stand-in programs that print recorded outputs.
class SystemTree
{
public:
    SystemTree();

    SystemFiles files() const { return SystemFiles(dir_.path()); }

    // Writes |content| to |absolute| below the root, creating the directories on the way.
    void write(const QString& absolute, const QByteArray& content);
    void link(const QString& absolute, const QString& target);
    void makeDir(const QString& absolute);
    // A program in /usr/bin that runs |script| with /bin/sh.
    void program(const QString& name, const QByteArray& script);
    // A program that prints |output| whatever its arguments.
    void recordedOutput(const QString& name, const QByteArray& output);

private:
    QTemporaryDir dir_;
};

} // namespace base::test

#endif // BASE_SYSTEM_INFO_SYSTEM_TREE_TEST_SUPPORT_H

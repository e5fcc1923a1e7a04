#include "host/service/workers/child_hold.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

namespace {

// The descriptor the shell reads; one digit, as every shell's redirections take it.
constexpr int kHeldDescriptor = 9;

} // namespace

ChildHold::ChildHold()
{
    int ends[2];
    // Close-on-exec: neither the command nor a program that another thread starts keeps an end.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    read_end_ = ends[0];
    write_end_ = ends[1];
}

ChildHold::~ChildHold()
{
    release();
    if (read_end_ >= 0)
        close(read_end_);
}

// static
QString ChildHold::program()
{
    return QStringLiteral("/bin/sh");
}

// static
QStringList ChildHold::arguments(const QString& program, const QStringList& arguments)
{
    // End of file comes when the parent lets go, or when it dies.
    return QStringList { "-c", QStringLiteral("read -r _ <&%1; exec %1<&-; exec \"$@\"").arg(kHeldDescriptor),
                         "sh", program } +
           arguments;
}

void ChildHold::passToChild() const
{
    if (read_end_ >= 0)
        dup2(read_end_, kHeldDescriptor);
}

void ChildHold::release()
{
    // End of file for the shell: its own copy of the write end closed at exec.
    if (write_end_ >= 0)
        close(write_end_);
    write_end_ = -1;
}

} // namespace host

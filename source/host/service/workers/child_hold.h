#ifndef HOST_SERVICE_WORKERS_CHILD_HOLD_H
#define HOST_SERVICE_WORKERS_CHILD_HOLD_H

#include <QString>
#include <QStringList>

namespace host {

// Holds a started command before it runs until the parent lets it go, so that the parent can place
// the process (into another control group, say) before the command or anything it starts runs. The
// process is a shell that waits for the end of a pipe and then replaces itself by the command, so
// the pid the parent places is the command's. QProcess's child may share the parent's memory until
// exec (vfork), so the wait cannot be in the child before exec.
class ChildHold
{
public:
    ChildHold();
    ~ChildHold();

    ChildHold(const ChildHold&) = delete;
    ChildHold& operator=(const ChildHold&) = delete;

    bool valid() const { return read_end_ >= 0; }

    // The program to start in place of |program| and |arguments|, and its arguments.
    static QString program();
    static QStringList arguments(const QString& program, const QStringList& arguments);

    // In the child, between fork and exec: hands the waiting shell its end of the pipe (only
    // async-signal-safe calls).
    void passToChild() const;
    // In the parent, once the process is placed (or could not be): the command runs.
    void release();

private:
    int read_end_ = -1;
    int write_end_ = -1;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_CHILD_HOLD_H
